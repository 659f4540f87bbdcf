#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/clip.h"

// Ways to look at the display tree from outside the game.
namespace play {

// All that bears the name, topmost first; "a.b" is a `b` anywhere inside an `a`. Where nothing has
// such an instance name, clips also answer to the names of their timelines.
std::vector<engine::Node*> allNamed(engine::Node& root, std::string_view path);

engine::Clip* clipOfClass(engine::Node& root, std::string_view symbol);

bool isWithin(const engine::Node* node, const engine::Node& ancestor);

// A point of the stage at which a touch reaches the node or something inside it.
std::optional<engine::Point> touchPoint(const engine::Node& node);

// The names from the stage down to the node.
std::string pathOf(const engine::Node& node);

// What scripts can show and expect of a node.
std::map<std::string, std::string> factsOf(engine::Node& node);

}  // namespace play
