// Notes ("papers") from other players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Json.h"
#include "data/Property.h"

namespace vardel {

struct PaperItem {
    void init_with_json(const JsonValue& json);
    void print_self() const {}

    std::uint64_t id = 0;
    /// The writer's id.
    std::string sender;
    std::string sender_name, content;
};

class PaperComp {
public:
    void init_with_json(const JsonValue& json);
    void delete_paper(std::uint64_t id);
    const std::vector<PaperItem>& papers() const { return papers_; }
    void print_papers() const {}

    // The player whom a reply goes to.
    VARDEL_PROPERTY(std::string, ReplyID);
    VARDEL_PROPERTY(std::string, NickName);

private:
    std::vector<PaperItem> papers_;
};

}  // namespace vardel
