// The file reading and JSON conversion that the story's dialogue records use.
#pragma once

#include "core/AppUtil.h"

namespace vardel {

class KWResourceLoader : public Object {
public:
    static KWResourceLoader* get_instance();
    /// The next get_instance() makes a new one.
    static void purge();
    void config() {}

    /// The bytes as they are stored, without deciphering.
    std::string reader_file(std::string_view path) const;
    std::string reader_xxtea_file(std::string_view path) const { return AppUtil::read_xxtea_file(path); }
    JsonValue get_json_data_with_file(std::string_view path) const { return AppUtil::read_json_file(path); }
    Value object_with_json(const JsonValue& json) const { return json.to_value(); }
    Value dictionary_with_json(const JsonValue& json) const { return json.to_value(); }
    Value array_with_json(const JsonValue& json) const { return json.to_value(); }
};

}  // namespace vardel
