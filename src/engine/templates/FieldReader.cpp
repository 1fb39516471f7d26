/*
 * Does the JSON side of field reading, while the header's templates choose a decoder by target
 * type. A read looks up the key, decodes into a temporary, and then either stores the value or
 * reports a problem line through the build context. Decoders signal failure by returning false or
 * null with the reason in `problem`, which leaves the reporting to their callers.
 */
#include "engine/templates/FieldReader.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/templates/BuildContext.h"

namespace Engine {
namespace {

// Data files take the long forms only.
bool ParseHexColor(const std::string& text, Color& out) {
    // Seven characters for "#RRGGBB", nine for "#RRGGBBAA", counting the "#".
    if (text.size() != 7 && text.size() != 9) return false;
    const std::optional<Color> color = Color::FromHex(text);
    if (!color) return false;
    out = *color;
    return true;
}

}  // namespace

// Keeps references to the fields and the context, not copies, so both must outlive the reader.
FieldReader::FieldReader(const nlohmann::json& fields, BuildContext& context, std::string objectPath,
                         std::string fieldPrefix)
    : _fields(fields), _context(context), _objectPath(std::move(objectPath)), _prefix(std::move(fieldPrefix)) {}

const nlohmann::json* FieldReader::Raw(std::string_view key) const {
    // Recorded even when the key is absent: asking for it shows that the component knows the
    // field. Each key is stored once.
    if (std::find(_used.begin(), _used.end(), key) == _used.end()) _used.emplace_back(key);
    if (!_fields.is_object()) return nullptr;
    const auto it = _fields.find(key);
    return it == _fields.end() ? nullptr : &*it;
}

const nlohmann::json* FieldReader::Value(std::string_view key) const {
    const nlohmann::json* v = Raw(key);
    return v == nullptr || v->is_null() ? nullptr : v;
}

bool FieldReader::DecodeBool(const nlohmann::json& v, bool& out, std::string& problem) {
    if (!v.is_boolean()) {
        problem = "expected true or false";
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool FieldReader::DecodeSigned(const nlohmann::json& v, std::int64_t min, std::int64_t max, std::int64_t& out,
                               std::string& problem) {
    // True for signed and unsigned storage alike, but not for 3.0, which is stored as a float.
    if (!v.is_number_integer()) {
        problem = "expected an integer";
        return false;
    }
    // Parsed non-negative integers are stored as unsigned, so 300 for an 8-bit signed target
    // arrives here and fails against 127. `min` needs no test because the callers' minimum is
    // below zero.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) {
            problem = "value out of range";
            return false;
        }
        out = static_cast<std::int64_t>(u);
        return true;
    }
    const auto s = v.get<std::int64_t>();
    if (s < min || s > max) {
        problem = "value out of range";
        return false;
    }
    out = s;
    return true;
}

bool FieldReader::DecodeUnsigned(const nlohmann::json& v, std::uint64_t max, std::uint64_t& out,
                                 std::string& problem) {
    if (!v.is_number_integer()) {
        problem = "expected an integer";
        return false;
    }
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > max) {
            problem = "value out of range";
            return false;
        }
        out = u;
        return true;
    }
    const auto s = v.get<std::int64_t>();
    // The sign is tested before the cast, which would turn -1 into 18446744073709551615 and let it
    // pass for a 64-bit target.
    if (s < 0 || static_cast<std::uint64_t>(s) > max) {
        problem = "value out of range";
        return false;
    }
    out = static_cast<std::uint64_t>(s);
    return true;
}

bool FieldReader::DecodeDouble(const nlohmann::json& v, double lowest, double max, double& out,
                               std::string& problem) {
    if (!v.is_number()) {
        problem = "expected a number";
        return false;
    }
    const double d = v.get<double>();
    // Checked while still a double, before the caller narrows it: 1e39 is refused for a float,
    // whose maximum is about 3.4e38.
    if (d > max || d < lowest) {
        problem = "value out of range";
        return false;
    }
    out = d;
    return true;
}

bool FieldReader::DecodeString(const nlohmann::json& v, std::string& out, std::string& problem) {
    if (!v.is_string()) {
        problem = "expected a string";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

void FieldReader::CopyRaw(const nlohmann::json& v, nlohmann::json& out) { out = v; }

bool FieldReader::Elements(const nlohmann::json& v, std::vector<const nlohmann::json*>& out, std::string& problem) {
    if (!v.is_array()) {
        problem = "expected a list";
        return false;
    }
    out.reserve(v.size());
    // These point into `v`, so they are valid only while that JSON stays unchanged.
    for (const nlohmann::json& entry : v) out.push_back(&entry);
    return true;
}

bool FieldReader::IsObject(const nlohmann::json& v) { return v.is_object(); }

const std::string* FieldReader::AsString(const nlohmann::json& v) {
    return v.is_string() ? &v.get_ref<const std::string&>() : nullptr;
}

bool FieldReader::Has(std::string_view key) const {
    // Going through Raw marks the key as used, so merely testing for a field counts as looking at
    // it.
    const nlohmann::json* v = Raw(key);
    return v != nullptr && !v->is_null();
}

bool FieldReader::WasUsed(std::string_view key) const {
    return std::find(_used.begin(), _used.end(), key) != _used.end();
}

void FieldReader::Report(std::string_view key, std::string_view problem) const {
    _context.Report(_objectPath, FieldName(key), problem);
}

const std::string& FieldReader::File() const { return _context.File(); }

// Returns false in both cases, so callers can return its result directly; only a required field
// adds a problem line.
bool FieldReader::Missing(std::string_view key, bool required) const {
    if (required) Report(key, "required field is not set");
    return false;
}

FieldReader FieldReader::Nested(const nlohmann::json& fields, std::string prefix) const {
    // Shares the context and object path, so nested problems land in the same build, but starts
    // its own list of used keys.
    return FieldReader(fields, _context, _objectPath, std::move(prefix));
}

bool FieldReader::DecodeFloats(const nlohmann::json& v, float* out, int count, std::string& problem) {
    // Indexed by `count`, which must therefore be 1 to 3; the first entry only fills slot 0.
    const char* shapes[] = {"", "[x]", "[x, y]", "[x, y, z]"};
    if (!v.is_array() || v.size() != static_cast<std::size_t>(count) ||
        !std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        problem = fmt::format("expected {0}", shapes[count]);
        return false;
    }
    // Callers pass the address of a vector's x, so its components must lie next to each other as
    // floats in x, y, z order.
    for (int i = 0; i < count; ++i) out[i] = v[static_cast<std::size_t>(i)].get<float>();
    return true;
}

bool FieldReader::DecodeQuaternion(const nlohmann::json& v, Quaternion& out, std::string& problem) {
    const bool numbers = v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_number(); });
    if (numbers && v.size() == 3) {
        out = Quaternion::Euler(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        return true;
    }
    if (numbers && v.size() == 4) {
        // Normalising lets hand-written values be inexact: [0, 0, 0, 2] means the same rotation as
        // [0, 0, 0, 1].
        out = Quaternion(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()).Normalized();
        return true;
    }
    problem = "expected euler degrees [x, y, z] or a quaternion [x, y, z, w]";
    return false;
}

bool FieldReader::DecodeColor(const nlohmann::json& v, Color& out, std::string& problem) {
    // A string that fails to parse falls through to the shared message below, since it is no array
    // either.
    if (v.is_string() && ParseHexColor(v.get<std::string>(), out)) return true;
    const bool numbers = v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_number(); });
    if (numbers && (v.size() == 3 || v.size() == 4)) {
        // Without a fourth number alpha is 1, so [1, 0, 0] is opaque red.
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }
    problem = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    return false;
}

SceneObject* FieldReader::ResolveObject(const nlohmann::json& v, std::string& problem) const {
    // The contains test must precede v["ref"], because indexing a const JSON object with a missing
    // key is undefined.
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
        problem = "expected a reference {\"ref\": \"path/from/root\"}";
        return nullptr;
    }
    return _context.Resolve(v["ref"].get_ref<const std::string&>(), problem);
}

Component* FieldReader::ResolveComponent(const nlohmann::json& v, bool (*accepts)(Component*),
                                         std::string& problem) const {
    SceneObject* object = ResolveObject(v, problem);
    if (object == nullptr) return nullptr;
    std::string wanted;
    // The optional "component" name narrows the choice when an object carries several components
    // that would fit.
    if (const auto it = v.find("component"); it != v.end()) {
        if (!it->is_string()) {
            problem = "\"component\" must be a type name";
            return nullptr;
        }
        wanted = it->get<std::string>();
    }
    // The first match in component order wins. `accepts` is a dynamic_cast test, so derived types
    // fit too, and DecodeComponent relies on it for its static_cast. A given name must equal
    // TypeName() exactly.
    for (const auto& c : object->Components()) {
        if (!accepts(c.get())) continue;
        if (!wanted.empty() && c->TypeName() != wanted) continue;
        return c.get();
    }
    problem = fmt::format("object \"{0}\" has no {1}", v["ref"].get<std::string>(),
                          wanted.empty() ? std::string("component of the expected type") : wanted);
    return nullptr;
}

}  // namespace Engine
