#include "platform/scene/Node.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/scene/TextLayout.h"

namespace platform {
namespace {

template <class Number>
void ReadNumber(const Node& node, Number& value, std::string_view expected) {
  const char* end = node.scalar.data() + node.scalar.size();
  const auto [stop, error] = std::from_chars(node.scalar.data(), end, value);
  if (error != std::errc() || stop != end)
    node.Fail(fmt::format("expected {}, not \"{}\"", expected, node.scalar));
}

}  // namespace

const Node* Node::Find(std::string_view name) const {
  for (const Node& item : items) {
    if (item.key == name) return &item;
  }
  return nullptr;
}

const Node& Node::operator[](std::string_view name) const {
  const Node* entry = Find(name);
  if (!entry) Fail(fmt::format("\"{}\" is missing", name));
  return *entry;
}

void Node::Fail(std::string_view reason) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? *file : "content", line, reason));
}

void Node::Into(std::string& value) const {
  if (kind != Kind::kScalar) Fail("expected a text");
  value = scalar;
}

void Node::Into(bool& value) const {
  if (scalar != "true" && scalar != "false") Fail("expected true or false");
  value = scalar == "true";
}

void Node::Into(int& value) const { ReadNumber(*this, value, "a whole number"); }

void Node::Into(float& value) const { ReadNumber(*this, value, "a number"); }

void Node::Into(Vec2& value) const {
  if (kind == Kind::kScalar) {
    value = Vec2(As<float>());
    return;
  }
  if (items.size() != 2) Fail("expected [x, y]");
  value = {items[0].As<float>(), items[1].As<float>()};
}

void Node::Into(Vec3& value) const {
  if (items.size() != 2 && items.size() != 3) Fail("expected [x, y] or [x, y, z]");
  value = {items[0].As<float>(), items[1].As<float>(), items.size() == 3 ? items[2].As<float>() : 0};
}

void Node::Into(Color& value) const {
  if (items.size() == 4) {
    value = {items[0].As<float>(), items[1].As<float>(), items[2].As<float>(), items[3].As<float>()};
    return;
  }
  const std::optional<Color> color = ParseColor(scalar);
  if (!color) Fail(fmt::format("expected a colour, not \"{}\"", scalar));
  value = *color;
}

}  // namespace platform
