#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kHome({
    .name = "hub/home",
    .reach = [](Driver&) {},
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {540, 1500}, {540, 900});
        },
});

}  // namespace
}  // namespace dozen::bench
