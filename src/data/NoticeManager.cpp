/*
 * Picks the secretary's reminder from the latest news counters. A sign-in that is still due comes
 * first; otherwise a random draw chooses between the social and the mission reminder. Nothing is
 * stored between calls, so the next one may give another answer.
 */
#include "data/NoticeManager.h"

#include <cstdint>
#include <iterator>
#include <map>

#include "data/DataManager.h"
#include "data/NewsComp.h"
#include "engine/Lasting.h"
#include "engine/Random.h"

namespace vardel {
namespace {

Notice notice(const std::string& name) {
    static const std::map<std::string, const char*> kTexts = {
        {"signin", "小秘書提醒您：今天的簽到還麽有簽，錢錢錢~!"},
        {"social", "小秘書提醒您：咱們是不是去和朋友聚聚~!"},
        {"mission", "小秘書提醒您：公司還有工作需要您去處理~!"},
        {"story", "小秘書提醒您：韓澈找您有事，請盡快前往啊~!"},
    };
    Notice made = Notice::create();
    made.setName(name);
    // Throws std::out_of_range for a name without a text, so a new candidate needs an entry above.
    made.setDesc(kTexts.at(name));
    return made;
}

const NewsComp& news() {
    return *DataManager::Inst()->getNews();
}

bool applies(const std::string& name) {
    // Widened before adding, so that two large counters cannot overflow an int. One new message
    // and no notes give 1, which is enough.
    if (name == "social") return std::int64_t{news().M} + news().P >= 1;
    return name == "mission";
}

}  // namespace

NoticeManager* NoticeManager::Inst() {
    return &lasting<NoticeManager>();
}

Notice NoticeManager::fetch_notice() const {
    const auto prior = fetch_prior_notice();
    // The random draw runs only when no sign-in is due.
    return prior ? *prior : fetch_second_notice();
}

std::optional<Notice> NoticeManager::fetch_prior_notice() const {
    return news().S7 >= 1 ? std::optional(notice("signin")) : std::nullopt;
}

Notice NoticeManager::fetch_second_notice() const {
    // Drawn again and again until one applies; "mission" always does.
    constexpr const char* kCandidates[] = {"social", "mission"};
    for (;;) {
        // With nothing social waiting, a draw of "social" is rejected and the loop goes round
        // until "mission" comes up.
        const std::string name = kCandidates[random_below(std::size(kCandidates))];
        if (applies(name)) return notice(name);
    }
}

}  // namespace vardel
