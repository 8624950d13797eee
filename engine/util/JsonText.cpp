/*
 * Builds a tree of texts from the JSON parser's events, without keeping the parser's own document.
 * Scalars and finished containers all pass through add, which puts them in the innermost open
 * container or makes them the root. A handler that returns false stops the parse, and parse then
 * reports the builder's message. Lookups afterwards work on the parallel key and item lists.
 */
#include "engine/util/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

// Receives nlohmann-json's parse events and assembles the tree bottom up: an
// open array or object waits on the stack until its end event moves it into
// its parent.
class JsonTextBuilder {
 public:
  using json = nlohmann::json;

  bool null() { return add(JsonText()); }
  bool boolean(bool value) { return add(JsonText::scalar(JsonText::Kind::Boolean, value ? "true" : "false")); }
  // Integers are written out again from their parsed value. Floats keep their source text instead,
  // because formatting the double could turn "1e3" into something else.
  bool number_integer(json::number_integer_t value) { return add(number(std::to_string(value))); }
  bool number_unsigned(json::number_unsigned_t value) { return add(number(std::to_string(value))); }
  bool number_float(json::number_float_t, const json::string_t& text) { return add(number(text)); }
  bool string(json::string_t& value) { return add(JsonText::scalar(JsonText::Kind::String, std::move(value))); }
  bool binary(json::binary_t&) { return fail("binary values are not JSON text"); }

  bool start_object(std::size_t) { return open(JsonText::Kind::Object); }
  bool key(json::string_t& key) {
    // The key arrives before its value, which add later appends to items_, so both lists keep
    // matching indices.
    open_.back().keys_.push_back(std::move(key));
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(JsonText::Kind::Array); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& fault) {
    // The first message is kept.
    if (error_.empty()) error_ = "byte " + std::to_string(position) + ": " + fault.what();
    return false;
  }

  // Moves the tree out, so it can be called only once per parse.
  std::optional<JsonText> result() { return done_ ? std::optional<JsonText>(std::move(root_)) : std::nullopt; }
  const std::string& error() const { return error_; }

 private:
  static JsonText number(std::string text) { return JsonText::scalar(JsonText::Kind::Number, std::move(text)); }

  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  bool open(JsonText::Kind kind) {
    // The check runs before the push: 256 containers may be open at once, and the 257th is
    // refused.
    if (open_.size() >= JsonText::maxDepth) return fail("nested deeper than " + std::to_string(JsonText::maxDepth) + " levels");
    JsonText node;
    node.kind_ = kind;
    open_.push_back(std::move(node));
    return true;
  }

  bool close() {
    JsonText node = std::move(open_.back());
    // The node must leave the stack before add runs, so that back() is its parent, or the stack is
    // empty and it becomes the root.
    open_.pop_back();
    return add(std::move(node));
  }

  bool add(JsonText node) {
    if (open_.empty()) {
      root_ = std::move(node);
      done_ = true;
    } else {
      open_.back().items_.push_back(std::move(node));
    }
    return true;
  }

  std::vector<JsonText> open_;
  JsonText root_;
  bool done_ = false;
  std::string error_;
};

JsonText JsonText::scalar(Kind kind, std::string text) {
  JsonText node;
  node.kind_ = kind;
  node.text_ = std::move(text);
  return node;
}

std::optional<JsonText> JsonText::parse(std::string_view text, std::string* error) {
  JsonTextBuilder builder;
  // The parser also rejects anything but whitespace after the document.
  bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  std::optional<JsonText> result = ok ? builder.result() : std::nullopt;
  // *error is written only on failure; on success it keeps its old content.
  if (!result && error) *error = builder.error().empty() ? "not a JSON document" : builder.error();
  return result;
}

const JsonText* JsonText::find(std::string_view key) const {
  if (kind_ != Kind::Object) return nullptr;
  // Searches from the end so the later duplicate wins: {"a":1,"a":2} yields 2, though items_ holds
  // both. Testing before the decrement keeps the unsigned index from wrapping, also when there are
  // no keys.
  for (std::size_t i = keys_.size(); i-- > 0;) {
    if (keys_[i] == key) return &items_[i];
  }
  return nullptr;
}

const char* JsonText::describe(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Boolean: return "a boolean";
    case Kind::Number: return "a number";
    case Kind::String: return "a string";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
  }
  // Reached only by a value outside the enumerators.
  return "a value";
}

}  // namespace engine
