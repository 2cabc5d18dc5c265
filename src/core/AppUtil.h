// Small helpers that the whole game leans on: data files, texts, animations and screen captures.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"
#include "engine/Sprite.h"

namespace vardel {

enum class NodeOperateType { Pause, Resume, Stop };

class AppUtil {
public:
    /// The deciphered bytes; empty when the file is missing.
    static std::string read_xxtea_file(std::string_view path);
    static std::string read_file(std::string_view path) { return read_xxtea_file(path); }
    /// Null when the file is missing or is not JSON.
    static JsonValue read_json_file(std::string_view path);

    // One conversion; the name only says what the caller expects.
    static Value object_with_json(const JsonValue& json) { return json.to_value(); }
    static Value dictionary_with_json(const JsonValue& json) { return json.to_value(); }
    static Value array_with_json(const JsonValue& json) { return json.to_value(); }

    /// A value of a data table under "res/". The tables write every value, numbers too, as a JSON string, and are read
    /// as texts: a value of another type, or none, is the empty text.
    static std::string table_text(const Value& field) { return field.is_string() ? field.as_string() : std::string(); }
    /// The leading decimal integer of table_text; 0 when it has none.
    static int table_int(const Value& field) { return field.is_string() ? field.as_int() : 0; }
    /// The records of a table whose `key`, read by table_int, is `number`, in table order.
    static Value records_where(const Value& table, std::string_view key, int number);

    /// Byte-wise, so "10" comes before "2".
    static void sort_string_array(std::vector<std::string>& texts);
    /// Appends the pieces between separators, empty ones too.
    static void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
    /// One more than the occurrences, overlapping ones included: for a line feed, the number of lines.
    static int countOfSubstr(std::string_view text, std::string_view part);

    /// A sprite whose lower left corner is at its parent's.
    static Ref<Sprite> get_self_sprite(std::string_view path);
    /// The sheet frames, or the picture files, named by `pattern` with each index from `first` to `last` in place of
    /// its "%d" or "%02d".
    static Animation animationWithFrame(std::string_view pattern, int last, int first, float delay);
    static Animation animationWithPics(std::string_view pattern, int last, int first, float delay);
    /// A sky bird's flap, "res/pic/mainScene/bird_1.png" to "bird_5.png" and back again: the wings rest on the last
    /// picture for two frames' time, and the bird shows its first picture again at the end.
    static Animation bird_flap(float delay);
    /// Grows from full size to `scale` while it fades, then waits.
    static Action action_expand_fade_out(float duration, float delay, float scale);
    static std::shared_ptr<Texture> saveScreenAsRenderTexture();
    /// On the node and all its descendants that are on the stage.
    static void operate_all_scheduel_and_actions(Node* node, NodeOperateType type);

    template <class T>
    static void setNewObj(Ref<T>& held, T* object) {
        held = object;
    }
};

}  // namespace vardel
