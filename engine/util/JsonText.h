#pragma once
// A parsed JSON document that keeps every scalar as the text it was written
// with: a string's characters, a number's decimal text ("12", "12.5", "1e3"),
// or "true" / "false". Configuration readers parse that text themselves, so
// that 12 and "12" read alike as an integer while 12.5 does not.
//
// Parsing is nlohmann-json's; this tree only keeps what its readers need.
// Object keys keep their order; when a key occurs twice the later value wins.
// Nesting deeper than maxDepth is refused, so a hostile text cannot exhaust the
// stack. There is no writer here.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonText {
 public:
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  static constexpr std::size_t maxDepth = 256;

  // The whole of `text` as one document; nullopt on any syntax fault, with a
  // description (including the byte position) in *error when given.
  static std::optional<JsonText> parse(std::string_view text, std::string* error = nullptr);

  JsonText() = default;
  static JsonText scalar(Kind kind, std::string text);

  Kind kind() const { return kind_; }
  bool isScalar() const { return kind_ == Kind::Boolean || kind_ == Kind::Number || kind_ == Kind::String; }
  // The scalar's text; empty for null, arrays and objects.
  const std::string& text() const { return text_; }

  // Object member by exact, case-sensitive key; nullptr when missing or when
  // this is not an object.
  const JsonText* find(std::string_view key) const;
  // Object keys in document order (parallel to items()).
  const std::vector<std::string>& keys() const { return keys_; }

  // Array elements, or object member values, in document order.
  const std::vector<JsonText>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }

  // "null", "a boolean", "a number", "a string", "an array", "an object".
  static const char* describe(Kind kind);

 private:
  friend class JsonTextBuilder;
  Kind kind_ = Kind::Null;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<JsonText> items_;
};

}  // namespace engine
