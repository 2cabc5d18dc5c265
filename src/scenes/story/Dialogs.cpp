/*
 * Reads a chapter script through the resource loader, parses it as JSON and turns its elements, in
 * order, into the records that line() later hands out.
 */
#include "scenes/story/Dialogs.h"

#include "core/KWResourceLoader.h"
#include "engine/Log.h"

namespace vardel {

template <class Item>
void DialogBook<Item>::config_with_file(std::string_view path) {
    const std::string text = KWResourceLoader::get_instance()->reader_xxtea_file(path);
    const auto json = JsonValue::parse(text);
    if (!json) {
        log_warning("Dialogs: the JSON reader failed on {}", path);
        return;
    }
    // A failed parse or a value that is no array leaves the earlier lines and flag as they were.
    if (json->is_null() || !json->is_array()) return;
    lines_.clear();
    for (const JsonValue& element : json->elements()) {
        Ref<Item> item = Item::create();
        item->config_static_with_json(element);
        lines_.push_back(item);
    }
    loaded_ = true;
}

template class DialogBook<DialogItem>;
template class DialogBook<VipDialogItem>;

}  // namespace vardel
