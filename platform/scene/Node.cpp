/*
 * Converts content nodes into typed values and looks up map entries. The Into overloads check the
 * form they need and report through Fail, which throws a ContentError with the node's file and
 * line. Vectors and colours read their elements through As, so an error there names the element's
 * own line.
 */
#include "platform/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/scene/TextLayout.h"

namespace platform {
namespace {

// The whole text must be the number: "12px" fails because parsing stops early, as does "1.5" for
// an int. Empty text and values out of range fail too.
template <class Number>
void ReadNumber(const Node& node, Number& value, std::string_view expected) {
  const char* end = node.scalar.data() + node.scalar.size();
  const auto [stop, error] = std::from_chars(node.scalar.data(), end, value);
  if (error != std::errc() || stop != end)
    node.Fail(fmt::format("expected {}, not \"{}\"", expected, node.scalar));
}

}  // namespace

// A linear search; of entries with the same key, the first wins.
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

void Node::Into(float& value) const {
  // One sum or product, so that a template can derive a size from a value that it is given.
  const std::size_t sign = scalar.find_last_of("+-*");
  // A sign counts as an operator only right after a digit. That leaves "-5" and "1e-5" as plain
  // numbers, while "100-20" is split. Spaces around the operator are not accepted.
  if (sign == std::string::npos || sign == 0 || !std::isdigit(scalar[sign - 1])) {
    ReadNumber(*this, value, "a number");
    return;
  }
  // The copy keeps file and line, so an error in either half still names the right place. The left
  // half may hold an operator itself: "10-2-3" splits at the last sign into "10-2" and "3", giving
  // 5.
  Node part = *this;
  part.scalar = scalar.substr(0, sign);
  const auto left = part.As<float>();
  part.scalar = scalar.substr(sign + 1);
  const auto right = part.As<float>();
  value = scalar[sign] == '*' ? left * right : scalar[sign] == '+' ? left + right : left - right;
}

void Node::Into(Vec2& value) const {
  if (kind == Kind::kScalar) {
    value = Vec2(As<float>());
    return;
  }
  if (items.size() != 2) Fail("expected [x, y]");
  value = {items[0].As<float>(), items[1].As<float>()};
}

// Unlike Vec2, a single number is not accepted; with two elements z becomes 0.
void Node::Into(Vec3& value) const {
  if (items.size() != 2 && items.size() != 3) Fail("expected [x, y] or [x, y, z]");
  value = {items[0].As<float>(), items[1].As<float>(), items.size() == 3 ? items[2].As<float>() : 0};
}

// Four elements are taken as r, g, b, a without a range check; anything else goes to ParseColor as
// text.
void Node::Into(Color& value) const {
  if (items.size() == 4) {
    value = {items[0].As<float>(), items[1].As<float>(), items[2].As<float>(), items[3].As<float>()};
    return;
  }
  const std::optional<Color> color = ParseColor(scalar);
  if (!color) Fail(fmt::format("expected a colour, not \"{}\"", scalar));
  value = *color;
}

// Compares recursively, leaving out file and line. Order matters: two maps with the same entries
// in another order differ.
bool Node::SameAs(const Node& other) const {
  return kind == other.kind && key == other.key && scalar == other.scalar &&
         std::ranges::equal(items, other.items, [](const Node& a, const Node& b) { return a.SameAs(b); });
}

}  // namespace platform
