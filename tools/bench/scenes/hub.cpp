/*
 * Registers three screens of the hub, none with input of its own; the first needs no steps, as
 * `reach` already starts in the hub.
 */
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kHome({
    .name = "hub/home",
    .reach = [](Driver&) {},
});

const Registration kEliminates({
    .name = "hub/eliminates",
    .reach = [](Driver& player) { TapThrough(player, {"BtnEliminate"}); },
});

const Registration kSignIn({
    .name = "hub/sign-in",
    .reach = [](Driver& player) { TapThrough(player, {"BtnRegister"}); },
});

}  // namespace
}  // namespace dozen::bench
