// The ordinary chapters: the progress of each, starting one and finishing it by its end or by one of its endings,
// and the comments that players leave on their lines.
#include "server/Feature.h"

namespace vardel::server {
namespace {

const Value& terms() {
    return rules("story");
}

std::string chapter_key(int index) {
    return "101_80100_" + std::to_string(index);
}

// The chapter that the request's "id" names, as an index that the tables hold.
int chapter_of(Call& call) {
    const std::string id = call.text("id");
    require(!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 4, kBadRequest);
    const int index = std::stoi(id);
    require(call.world.table(terms()["chapters"].asString()).isMember(chapter_key(index)), kNoSuchThing);
    return index;
}

Value& progress(Player& player) {
    Value& story = player["story"];
    if (!story.isObject()) story = Value(Json::objectValue);
    return story;
}

bool passed(Player& player, int index) {
    return contains(progress(player).get(std::to_string(index), Value()), "-1");
}

Value story_record(Call& call) {
    return progress(call.player());
}

Value list(Call& call) {
    return call.reply({"story"});
}

// The chapter before must be passed, the company must have reached the chapter's level, and it costs energy.
Value start(Call& call) {
    Player& player = call.player();
    const int index = chapter_of(call);
    const Value& chapter = call.world.table(terms()["chapters"].asString())[chapter_key(index)];
    require(index == 0 || passed(player, index - 1), "前面章節,沒通關.");
    require(player.number("phase") >= to_int(chapter[5]), "公司等級不足");
    player.pay(object({{"energy", call.record("custom")["story_c"]}}));
    player["story_open"] = index;
    return call.reply({"player"});
}

// Only the chapter that was started may end, and only by "-1" or by one of its own endings. Any end passes it.
Value finish(Call& call) {
    Player& player = call.player();
    const int index = chapter_of(call);
    const std::string flag = call.text("flag");
    require(player["story_open"].isInt() && player["story_open"].asInt() == index, kNotReached);
    const Value& endings = call.world.table(terms()["endings"].asString())[chapter_key(index)];
    require(flag == "-1" || contains(endings, flag), kNoSuchThing);
    player["story_open"] = Value();

    Value& reached = progress(player)[std::to_string(index)];
    if (!reached.isArray()) reached = Value(Json::arrayValue);
    if (flag != "-1" && !contains(reached, flag)) reached.append(flag);
    int reward = 0;
    if (!contains(reached, "-1")) {
        reached.append("-1");
        reward = terms()["first_clear_diam"].asInt();
        player.gain(object({{"diam", reward}}));
    }
    return call.reply({"player", "story"}, object({{"extra", object({{"pass_reward", reward}})}}));
}

// On a chapter that she is playing or has passed. Each chapter keeps the newest few, with their lines.
Value comment(Call& call) {
    Player& player = call.player();
    const Value& limits = terms()["comments"];
    const int index = chapter_of(call);
    require(passed(player, index) || player["story_open"] == index, kNotReached);
    const std::string line = call.text("line", limits["line_length"].asUInt(), kBadRequest);
    const std::string words = call.text("words", limits["length"].asUInt(), "彈幕長度不符");
    Value& comments = player["comments"][std::to_string(index)];
    comments.append(object({{"line", line}, {"words", words}}));
    while (comments.size() > limits["kept"].asUInt()) comments.removeIndex(0, nullptr);
    return object();
}

const Registration kStory({
    .commands = {{500, list}, {501, start}, {503, finish}, {511, comment}},
    .records = {{"story", story_record}},
    .on_new_player = [](Call& call) { progress(call.player()); },
});

}  // namespace
}  // namespace vardel::server
