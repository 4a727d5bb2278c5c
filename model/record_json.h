#pragma once
// The saved form of the record: one compact JSON object, keys in declaration order.
#include <nlohmann/json.hpp>
#include <string>

#include "model/cafe.h"

namespace tarragon {

using Json = nlohmann::ordered_json;

Json ToJson(const Cafe& cafe);
Json ToJson(const Progress& book);
// Overwrites the fields named in `j`; absent keys keep their values, unknown keys are ignored.
// Throws nlohmann::json::exception on a value of the wrong type or a fixed array of the wrong
// length (arrays that older formats lacked or kept shorter are taken as the format's checks
// always repaired them); `cafe` may then be half written, so callers overwrite a copy. A
// `legacy` record, one that `ImportLegacy` converts next, keeps its `book` unread.
void Overwrite(Cafe& cafe, const Json& j, bool legacy = false);
void Overwrite(Progress& book, const Json& j);

std::string SaveText(const Cafe& cafe);
// Parses `text` over `cafe` (see Overwrite). On failure returns false with the reason in `error`
// and leaves `cafe` untouched.
bool ReadRecord(const std::string& text, Cafe& cafe, std::string& error, bool legacy = false);

// A float as the double nearest its shortest decimal form, so 2.7f is written as 2.7.
double Shortest(float value);

}  // namespace tarragon
