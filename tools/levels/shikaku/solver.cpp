/*
 * Finds out whether a level has one solution, and how much effort it takes. Analyse lists the
 * regions open to each clue, and Search alternates between reasoning, which strikes regions out,
 * and guessing, when reasoning is stuck. Lists and solutions keep the order of the level's clues,
 * which callers depend on to compare solutions. The search ends early at a second solution or
 * after too many guesses.
 */
#include "tools/levels/shikaku/solver.h"

#include <algorithm>
#include <bit>

namespace dozen::shikaku {
namespace {

/// A level that takes more is no fun to solve.
constexpr int kMostGuesses = 150;
constexpr double kEffortPerRound = 2, kEffortPerDoublingOfGuesses = 5;

/// For each clue, the regions that it may still have.
using Choices = std::vector<std::vector<Mask>>;

// Good for one Run, as the guesses and the analysis add up in its fields.
class Search {
 public:
  explicit Search(Mask board) : board_(board) {}

  Analysis Run(Choices choices) {
    // Counts in doublings: a clue with 12 regions adds 4, one with a single region adds 1.
    for (const auto& masks : choices) analysis_.effort += std::bit_width(masks.size());
    Explore(std::move(choices));
    // No guesses add nothing; 5 guesses have a bit width of 3 and add 15.
    analysis_.effort += kEffortPerDoublingOfGuesses * std::bit_width(static_cast<unsigned>(guesses_));
    return analysis_;
  }

 private:
  enum class Outcome { Narrowed, Stuck, Impossible };

  /// One round of reasoning: a cell that one clue is sure of is barred to the others, and a cell that only
  /// one clue can reach is that clue's.
  Outcome Narrow(Choices& choices) const {
    std::vector<Mask> sure(choices.size(), board_), reach(choices.size(), 0);
    Mask taken = 0, reached = 0, contested = 0;
    for (std::size_t k = 0; k < choices.size(); ++k) {
      for (const Mask mask : choices[k]) {
        sure[k] &= mask;
        reach[k] |= mask;
      }
      // Two clues that are sure of the same cell cannot both be met.
      if (choices[k].empty() || (taken & sure[k])) return Outcome::Impossible;
      taken |= sure[k];
      // Must come before `reached` takes in this clue, or its own cells would all count as
      // contested.
      contested |= reached & reach[k];
      reached |= reach[k];
    }
    if (reached != board_) return Outcome::Impossible;

    std::size_t dropped = 0;
    for (std::size_t k = 0; k < choices.size(); ++k) {
      // A region is struck out if it takes a cell that another clue is sure of, or misses one that
      // no other clue can reach.
      const Mask barred = taken & ~sure[k], owed = reach[k] & ~contested;
      dropped += std::erase_if(choices[k], [&](Mask mask) { return (mask & barred) || (owed & ~mask); });
    }
    return dropped > 0 ? Outcome::Narrowed : Outcome::Stuck;
  }

  void Explore(Choices choices) {
    Outcome outcome;
    while ((outcome = Narrow(choices)) == Outcome::Narrowed) {
      // Rounds after the first guess are not counted here; the guesses stand for that work.
      if (guesses_ == 0) analysis_.effort += kEffortPerRound;
    }
    if (outcome == Outcome::Impossible) return;

    const auto tightest = std::ranges::min_element(choices, {}, [](const std::vector<Mask>& masks) {
      // Settled clues rank last, so a tightest list of one means that all are settled. Narrow has
      // by then checked that they cover the board without overlap.
      return masks.size() > 1 ? masks.size() : SIZE_MAX;
    });
    if (tightest->size() == 1) {
      std::vector<Mask>& solution = analysis_.solutions.emplace_back();
      for (const auto& masks : choices) solution.push_back(masks.front());
      return;
    }
    // Loops over a copy, because the list itself is replaced by the guess.
    for (const Mask guess : std::vector(*tightest)) {
      if (analysis_.solutions.size() > 1) return;
      // The count never falls, so once it passes the limit the outer calls stop at their next
      // guess too.
      analysis_.gaveUp = ++guesses_ > kMostGuesses;
      if (analysis_.gaveUp) return;
      tightest->assign(1, guess);
      Explore(choices);
    }
  }

  Mask board_;
  int guesses_ = 0;
  Analysis analysis_;
};

}  // namespace

Analysis Analyse(const Level& level, const Placements& placements) {
  const Mask board = BoardMask(level.gridSizeX, level.gridSizeY);
  Mask open = board;
  for (const Region& region : level.levelInfo) open &= ~MaskOf(region.clueCell);

  Choices choices;
  for (const Region& region : level.levelInfo) {
    // Bars the cells of other clues and those off the board, since `open` lies within it.
    const Mask barred = ~(open | MaskOf(region.clueCell));
    // A clue with no fitting region still gets its empty list, which Narrow reports as impossible.
    std::ranges::copy_if(placements.Of(region.clue, region.clueCell),
                         std::back_inserter(choices.emplace_back()),
                         [barred](Mask mask) { return !(mask & barred); });
  }
  return Search(board).Run(std::move(choices));
}

}  // namespace dozen::shikaku
