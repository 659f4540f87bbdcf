// Every name that a module asks of its pack while it is played must be among those that it checks
// when it loads: then a pack that lacks one is a failed load at the door, not a failure mid-play.

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/game.h"
#include "game_test.h"
#include "kit/module_root.h"

namespace kit {
namespace {

using engine::Asked;
using engine::Timeline;

std::string scriptAt(const std::string& path) {
    std::ifstream file(std::string(SCRIPTS) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    if (text.str().empty()) throw std::logic_error("no script " + path);
    return text.str();
}

std::string frameText(const Asked& asked) {
    return asked.name.empty() ? std::to_string(asked.frame) : '"' + std::string(asked.name) + '"';
}

// A row of a module's table, as the test prints what one lacks.
struct Row {
    std::string clip;
    std::string child;
    int on = 1;
    bool anyChild = false;
    std::string frame;

    auto key() const { return std::tie(clip, child, on, anyChild); }
};

// What play may ask, as the keys by which asking is heard: a clip or picture by name, a child of a
// timeline, a frame of one (a label, or "#" and a number).
std::string clipKey(std::string_view name) {
    return "clip " + std::string(name);
}
std::string pictureKey(std::string_view name) {
    return "picture " + std::string(name);
}
std::string childKey(const Timeline& of, std::string_view child) {
    return "child " + of.name + " / " + std::string(child);
}
std::string frameKey(const Timeline& of, const std::string& frame) {
    return "frame " + of.name + " / " + frame;
}

// How a table row is printed: as it is written in code, with its frames as they were resolved.
std::string rowText(const Need& need, const std::vector<std::string>& frames) {
    if (need.picture) return "{.clip = \"" + need.clip + "\", .picture = true}";
    std::string text = "{\"" + need.clip + "\"";
    if (!need.child.empty() || !frames.empty()) {
        text += ", \"" + need.child + "\", {";
        for (size_t i = 0; i < frames.size(); ++i) text += (i ? ", " : "") + frames[i];
        text += "}";
    }
    if (need.on != 1 || need.anyChild) text += ", " + std::to_string(need.on);
    if (need.anyChild) text += ", true";
    return text + "}";
}

// Plays those modules: scripts, and random play from the entry of each, a run a seed.
struct Run {
    std::set<std::string> modules;  // by their packs
    std::vector<std::string> scripts;
    uint32_t seeds = 1;  // the scripts play seeds 1 to this
    std::vector<std::string> entries;
    std::pair<uint32_t, uint32_t> randomSeeds{1, 0};
    bool finishes = true;             // a profession's random play goes on to its level-up
    std::set<std::string> unreached;  // what rows check that no run here can ask, by its key
    // Rows left out of the tables and rows added to them, to prove the test.
    std::function<bool(const Need&)> dropped;
    std::vector<Need> extra;
};

// What a root or the shell has checked, by what play will ask.
struct Checked {
    const void* owner;
    engine::Assets assets;
    std::set<std::string> clips, pictures;
    std::set<std::pair<const Timeline*, std::string>> children, childClips;
    std::set<std::pair<const Timeline*, std::string>> frames;  // a label, or "#" and a number
    // Each row, with the keys of what it checks: each must be asked.
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;

    Checked(const void* owner, engine::Assets assets, std::vector<Need> needs, const Run& run)
        : owner(owner), assets(assets) {
        if (run.modules.count(assets.pack.module))
            needs.insert(needs.end(), run.extra.begin(), run.extra.end());
        for (const Need& need : needs) {
            if (run.dropped && run.dropped(need)) continue;
            std::vector<std::string> keys, frameTexts;
            if (need.picture) {
                pictures.insert(need.clip);
                rows.push_back({rowText(need, {}), {pictureKey(need.clip)}});
                continue;
            }
            clips.insert(need.clip);
            const Timeline& clip = assets.timeline(need.clip);
            const Timeline* shown = &clip;
            if (need.child.empty() && need.frames.empty()) keys.push_back(clipKey(need.clip));
            if (!need.child.empty()) {
                // Code that asks a path, "bubbleV.hint", is heard asking the last child of the clip
                // that shows it.
                const Timeline* outer = &clip;
                for (size_t dot = 0; (dot = need.child.find('.', dot)) != need.child.npos; ++dot) {
                    // A group on the way leaves its children to the clip that it is in.
                    try {
                        outer = &assets.timeline(clip, need.child.substr(0, dot), need.on);
                    } catch (const std::logic_error&) {
                        assets.layer(clip, need.child.substr(0, dot), need.on);
                    }
                }
                const std::string last = need.child.substr(need.child.rfind('.') + 1);
                children.insert({outer, last});
                keys.push_back(childKey(*outer, last));
                if (need.anyChild) {
                    rows.push_back({rowText(need, {}), keys});
                    continue;
                }
                childClips.insert({outer, last});
                shown = &assets.timeline(clip, need.child, need.on);
            }
            for (const engine::Frame& frame : need.frames) {
                const int number = frame.in(*shown);
                const auto& labels = shown->labels;
                const auto label = std::find_if(labels.begin(), labels.end(), [&](const auto& l) {
                    return engine::Frame(l.name) == frame;
                });
                const std::string key =
                    label == labels.end() ? "#" + std::to_string(number) : label->name;
                frames.insert({shown, key});
                keys.push_back(frameKey(*shown, key));
                frameTexts.push_back(label == labels.end() ? std::to_string(number)
                                                           : '"' + label->name + '"');
            }
            rows.push_back({rowText(need, frameTexts), keys});
        }
    }

    bool ownPack(const Asked& asked) const {
        const auto& clips = assets.pack.clips;
        if (asked.pack) return asked.pack == &assets.pack;
        return asked.of && asked.of >= clips.data() && asked.of < clips.data() + clips.size();
    }

    // The key by which this asking uses a row.
    static std::string keyOf(const Asked& asked) {
        switch (asked.kind) {
            case Asked::Kind::clip: return clipKey(asked.name);
            case Asked::Kind::picture: return pictureKey(asked.name);
            case Asked::Kind::child:
            case Asked::Kind::childClip: return childKey(*asked.of, asked.name);
            case Asked::Kind::frame:
                return frameKey(*asked.of, asked.name.empty() ? "#" + std::to_string(asked.frame)
                                                              : std::string(asked.name));
        }
        return {};
    }

    // The row that the module's table lacks, if it lacks one.
    std::optional<Row> missing(const Asked& asked) const {
        switch (asked.kind) {
            case Asked::Kind::clip:
                if (clips.count(std::string(asked.name))) return {};
                return Row{std::string(asked.name)};
            case Asked::Kind::picture:
                if (pictures.count(std::string(asked.name))) return {};
                return Row{"picture: " + std::string(asked.name)};
            case Asked::Kind::child:
            case Asked::Kind::childClip: {
                const bool clip = asked.kind == Asked::Kind::childClip;
                if ((clip ? childClips : children).count({asked.of, std::string(asked.name)}))
                    return {};
                // Frame 1 where it is there already, for fewer rows.
                const auto there = [&](int on) {
                    try {
                        if (clip)
                            assets.timeline(*asked.of, asked.name, on);
                        else
                            assets.layer(*asked.of, asked.name, on);
                        return true;
                    } catch (const std::logic_error&) {
                        return false;
                    }
                };
                const int on = there(1) ? 1 : asked.frame;
                // A child that code has moved where its clip's timeline does not show it cannot
                // be looked for in the pack.
                if (!there(on)) return {};
                std::string note;
                if (assets.pack.clip(asked.of->name) != asked.of) note = "not by name: ";
                return Row{note + asked.of->name, std::string(asked.name), on, !clip};
            }
            case Asked::Kind::frame: {
                // Only the first frame is there in any clip: a pack may have cut the rest.
                if (asked.name.empty() && asked.frame == 1) return {};
                const std::string key = asked.name.empty() ? "#" + std::to_string(asked.frame)
                                                           : std::string(asked.name);
                if (frames.count({asked.of, key})) return {};
                const bool byName = assets.pack.clip(asked.of->name) == asked.of;
                return Row{(byName ? "" : "not by name: ") + asked.of->name, "", 1, false,
                           frameText(asked)};
            }
        }
        return {};
    }
};

// The rows that a module's table lacks, with the frames that each lacks.
using Rows = std::map<std::tuple<std::string, std::string, int, bool>, std::set<std::string>>;

// What the runs of a module heard.
struct Heard {
    Rows lacked;                                           // what it asks that its table lacks
    std::set<std::string> asked;                           // the keys of all that it asks
    std::map<std::string, std::vector<std::string>> rows;  // its table's, with what they check
};

// A profession is played as the soak plays it: a while at random, away and back, then to its end,
// with a way out and back on the way.
std::string randomPlay(const std::string& entry, bool finishes) {
    std::string script = "open " + entry + "\nmonkey 1500\n";
    if (finishes) script += "activate\nopen " + entry + "\nfinish\n";
    return script;
}

void play(const Run& run, uint32_t seed, const std::string& script,
          std::map<std::string, Heard>& heard) {
    play::Player player(play::wholeGame, {.seed = seed});
    std::optional<Checked> checked, shellChecked;
    bool checking = false;  // what the check itself asks is not play's
    // What the shell asks as it is made, heard once it is there.
    struct Early {
        Asked asked;
        std::string name;
    };
    std::vector<Early> early;
    const auto note = [&](const Checked& checked, const std::string& module, const Asked& asked) {
        if (!checked.ownPack(asked)) return;
        Heard& of = heard[module];
        if (of.rows.empty()) {
            for (const auto& [text, keys] : checked.rows) {
                auto& all = of.rows[text];
                all.insert(all.end(), keys.begin(), keys.end());
            }
        }
        of.asked.insert(Checked::keyOf(asked));
        if (const auto row = checked.missing(asked)) {
            auto& frames = of.lacked[row->key()];
            if (!row->frame.empty()) frames.insert(row->frame);
        }
    };
    engine::askedWatcher = [&](const Asked& asked) {
        if (checking) return;
        const struct Guard {
            bool& on;
            Guard(bool& on) : on(on) { on = true; }
            ~Guard() { on = false; }
        } guard{checking};
        const shell::Shell* shell = play::shellIn(player);
        if (!shell) {
            early.push_back({asked, std::string(asked.name)});
            return;
        }
        if (run.modules.count("shell")) {
            if (!shellChecked || shellChecked->owner != shell) {
                shellChecked.emplace(shell, shell->ownAssets(), shell::names(), run);
                for (Early& first : std::exchange(early, {})) {
                    first.asked.name = first.name;
                    note(*shellChecked, "shell", first.asked);
                }
            }
            note(*shellChecked, "shell", asked);
        }
        auto* root = dynamic_cast<const ModuleRoot*>(shell->loadedObject());
        if (!root) return;
        if (!checked || checked->owner != root)
            checked.emplace(root, root->assets(), root->needs(), run);
        const std::string module = root->assets().pack.module;
        if (run.modules.count(module)) note(*checked, module, asked);
    };
    try {
        player.run(script);
    } catch (...) {
        engine::askedWatcher = nullptr;
        throw;
    }
    engine::askedWatcher = nullptr;
}

std::map<std::string, Heard> hear(const Run& run) {
    std::map<std::string, Heard> heard;
    for (uint32_t seed = 1; seed <= run.seeds; ++seed) {
        for (const std::string& script : run.scripts) play(run, seed, scriptAt(script), heard);
    }
    for (uint32_t seed = run.randomSeeds.first; seed <= run.randomSeeds.second; ++seed) {
        for (const std::string& entry : run.entries) {
            play(run, seed, randomPlay(entry, run.finishes), heard);
        }
    }
    return heard;
}

// What those runs ask that the tables lack, a module at a time.
std::map<std::string, Rows> unchecked(const Run& run) {
    std::map<std::string, Rows> rows;
    for (auto& [module, heard] : hear(run)) rows[module] = std::move(heard.lacked);
    return rows;
}

// The rows of a module's table of which nothing was asked in those runs, but for those that name
// what no run can reach. A row of a family may be only partly asked: its other members are asked
// by the same code, as play happens to choose them.
std::vector<std::string> unused(const Heard& heard, const std::set<std::string>& unreached) {
    std::vector<std::string> rows;
    for (const auto& [text, keys] : heard.rows) {
        const auto in = [&](const std::set<std::string>& set) {
            return std::any_of(keys.begin(), keys.end(),
                               [&](const std::string& key) { return set.count(key); });
        };
        if (!in(heard.asked) && !in(unreached)) rows.push_back(text);
    }
    return rows;
}

void expectAllChecked(const Run& run) {
    for (const auto& [module, heard] : hear(run)) {
        std::string text;
        for (const auto& [key, frames] : heard.lacked) {
            const auto& [clip, child, on, anyChild] = key;
            std::string list;
            for (const std::string& frame : frames) list += (list.empty() ? "" : ", ") + frame;
            if (clip.starts_with("picture: ")) {
                text += "    {.clip = \"" + clip.substr(9) + "\", .picture = true},\n";
                continue;
            }
            text += "    {\"" + clip + "\"";
            if (!child.empty() || !list.empty()) text += ", \"" + child + "\", {" + list + "}";
            if (on != 1 || anyChild) text += ", " + std::to_string(on);
            if (anyChild) text += ", true";
            text += "},\n";
        }
        if (!text.empty())
            ADD_FAILURE() << module << " asks for what it does not check at load:\n" << text;
        std::string spare;
        for (const std::string& row : unused(heard, run.unreached)) spare += "    " + row + "\n";
        if (!spare.empty())
            ADD_FAILURE() << module << " checks at load what nothing asks:\n" << spare;
        for (const std::string& key : run.unreached) {
            if (heard.asked.count(key)) ADD_FAILURE() << module << " asks " << key << " after all";
        }
    }
}

TEST(Names, AskedButUncheckedAreFound) {
    const auto rows = unchecked(
        {.modules = {"chef"}, .scripts = {"chef/story.play"}, .dropped = [](const Need& need) {
             return need.clip == "KXChefProffession" || need.child == "btnRandom" ||
                    need.frames.size() > 1;
         }});
    ASSERT_TRUE(rows.count("chef"));
    const Rows& chef = rows.at("chef");
    EXPECT_TRUE(chef.count({"KXChefProffession", "", 1, false}));
    EXPECT_TRUE(std::any_of(chef.begin(), chef.end(),
                            [](const auto& row) { return std::get<1>(row.first) == "btnRandom"; }));
    EXPECT_TRUE(
        std::any_of(chef.begin(), chef.end(), [](const auto& row) { return !row.second.empty(); }));
}

TEST(Names, CheckedButUnaskedAreFound) {
    // The dress-up's clock is only ever shown, its door's knock plays on from frame 2, and a row of
    // a family holds when play asks only some of it.
    const std::vector<Need> extra = {{"KXChefProffession", "cuckooClock", {}, 1, true},
                                     {"Knocking", "", {3}},
                                     {"Knocking", "", {3, 20}}};
    const auto spareOf = [](const std::vector<Need>& extra,
                            const std::set<std::string>& unreached) {
        const auto heard =
            hear({.modules = {"chef"}, .scripts = {"chef/story.play"}, .extra = extra});
        const auto rows = unused(heard.at("chef"), unreached);
        return std::set<std::string>(rows.begin(), rows.end());
    };
    const auto plain = spareOf({}, {});
    std::vector<std::string> added;
    for (const std::string& row : spareOf(extra, {})) {
        if (!plain.count(row)) added.push_back(row);
    }
    EXPECT_THAT(added, ::testing::UnorderedElementsAre(
                           "{\"KXChefProffession\", \"cuckooClock\", {}, 1, true}",
                           "{\"Knocking\", \"\", {3}}"));
    EXPECT_EQ(spareOf(extra, {"child KXChefProffession / cuckooClock", "frame Knocking / #3"}),
              plain);
}

// A table's runs: the shell's own are checked as it starts, and asked from the splash to the back
// key; each module's are checked at its load. Random play from 20 seeds reaches the families that
// screens build from numbers as they play.
constexpr std::pair<uint32_t, uint32_t> kSeeds{1, 20};

struct Table {
    std::string name;
    Run run;
};

const Table kTables[] = {
    // The headless host loads a module at once, so the back key never comes while it loads.
    {"Shell",
     {{"shell"},
      {"hub/tour.play", "whole_game.play"},
      2,
      {"Welcome_Plumdash"},
      kSeeds,
      false,
      {"child Loading2 / mc"}}},
    {"Hub",
     {{"menu", "selection", "gallery"},
      {"hub/tour.play", "whole_game.play"},
      2,
      {"Welcome_Plumdash", "Selection_Plumdash", "Gallery"},
      kSeeds,
      false}},
    // Only a spare visit of the dress-up's thief, which nothing starts, shows him stealing; and
    // random play never lets her search with the torch outside the station to its end.
    {"Police",
     {{"police"},
      {"police/profession.play", "whole_game.play", "police/soak.play", "police/wardrobe.play"},
      3,
      {"Police_Plumdash"},
      kSeeds,
      true,
      {"frame ThiefStoling / #2", "frame VinkaNormal_O_Police / #2"}}},
    // Its door leads on to the police, whose table plays them to the end.
    {"PoliceStory", {{"police_story"}, {"whole_game.play"}, 3, {"PoliceStory"}, kSeeds, false}},
    // Play never opens the planting, which the root lists so that a test can.
    {"Farmer",
     {{"farmer"},
      {"farmer/story.play", "farmer/finish.play", "farmer/fretting.play"},
      3,
      {"FarmerDressup"},
      kSeeds,
      true,
      {"clip Step2_Farmer"}}},
    {"Chef", {{"chef"}, {"chef/story.play", "chef/finish.play"}, 3, {"ChefDressup"}, kSeeds}},
    {"Doctor",
     {{"doctor"}, {"doctor/story.play", "doctor/finish.play"}, 3, {"DoctorDressup"}, kSeeds}},
    // The beach's own scenes come only to a child who idles there after painting.
    {"Artist",
     {{"artist"},
      {"artist/story.play", "artist/finish.play", "artist/tool_hand.play", "artist/beach.play"},
      3,
      {"ArtistDressup"},
      kSeeds}},
    {"Architect",
     {{"architect"},
      {"architect/story.play", "architect/finish.play"},
      3,
      {"Vivadara_Plumdash"},
      kSeeds}},
};

// The tables above, and one for each module of the game that none of them plays: random play from
// its entry, and to its end if it is a profession.
std::vector<Table> tables() {
    std::vector<Table> all(std::begin(kTables), std::end(kTables));
    for (const auto& [entry, create] : app::allModules()) {
        const auto played = [&](const Table& table) {
            return std::count(table.run.entries.begin(), table.run.entries.end(), entry) > 0;
        };
        if (std::any_of(all.begin(), all.end(), played)) continue;
        const shell::MovieEntry& movie = shell::entryOf(*shell::movieNamed(entry));
        all.push_back({std::string(entry),
                       {.modules = {std::string(movie.pack)},
                        .entries = {std::string(entry)},
                        .randomSeeds = kSeeds,
                        .finishes = movie.state == shell::GameState::game}});
    }
    return all;
}

void PrintTo(const Table& table, std::ostream* out) {
    *out << table.name;
}

class AreCheckedAtLoad : public ::testing::TestWithParam<Table> {};

TEST_P(AreCheckedAtLoad, AllThatPlayAsks) {
    expectAllChecked(GetParam().run);
}

INSTANTIATE_TEST_SUITE_P(Names, AreCheckedAtLoad, ::testing::ValuesIn(tables()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kit
