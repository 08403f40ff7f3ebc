#pragma once
// The sprite tools' command line (the program zelk-tools), headless, over the client's template
// registry: it instantiates a template, runs one sprite tool on it, writes the tool's log lines
// to stderr and every sprite renderer of the instance as JSON to stdout.
//
//   zelk-tools templates
//   zelk-tools outline TEMPLATE [--layer-order N] [--material NAME] [--except OBJECT]... [--twice]
//   zelk-tools order set|shift TEMPLATE N OBJECT...
//   zelk-tools tint TEMPLATE R G B A OBJECT...
//
// OBJECT is a path of child names below the instance's root ("Body/Arm") or the name of any
// object of the instance. Exit status: 0 done, 1 unknown template, 2 bad usage, an unknown
// object or a bad value.

#include <iosfwd>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace Zelk::Tools {

inline constexpr int kToolUnknownTemplate = 1;
inline constexpr int kToolBadUsage = 2;

// Registers the templates the tools can work on (the client's world templates).
void RegisterToolTemplates();

// Runs the command line; templates must be registered before.
int RunSpriteTools(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Every sprite renderer of the tree, in hierarchy order: path (child names from the root,
// the root's own name first), order, material (name or null), colour [r, g, b, a].
nlohmann::ordered_json DescribeSprites(const engine::GameObject& root);

}  // namespace Zelk::Tools
