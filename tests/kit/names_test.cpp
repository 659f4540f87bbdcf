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

// Where a layer reached from a clip stands: the timeline that holds it, and its path there through
// named groups, as the hook tells the clip of that timeline asking it.
using Place = std::pair<const Timeline*, std::string>;
std::optional<Place> placeOf(const engine::Pack& pack, const Timeline& from,
                             const engine::Layer& wanted) {
    std::set<const Timeline*> seen{&from};
    // Its path in those layers, with no timeline while it is on theirs.
    std::function<std::optional<Place>(const std::vector<engine::Layer>&)> in =
        [&](const std::vector<engine::Layer>& layers) -> std::optional<Place> {
        for (const engine::Layer& layer : layers) {
            if (&layer == &wanted) return Place{nullptr, layer.name};
            if (auto place = in(layer.layers)) {
                if (!place->first && !layer.name.empty())
                    place->second = layer.name + "." + place->second;
                return place;
            }
            for (const engine::Showing& showing : layer.showings) {
                if (showing.kind != engine::Showing::Kind::clip) continue;
                const Timeline* shown = &pack.clips[showing.index];
                if (!seen.insert(shown).second) continue;
                if (auto place = in(shown->layers)) {
                    if (!place->first) place->first = shown;
                    return place;
                }
            }
        }
        return {};
    };
    auto place = in(from.layers);
    if (place && !place->first) place->first = &from;
    return place;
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
    const std::string on =
        !need.on.label ? std::to_string(need.on.number) : '"' + std::string(need.on.label) + '"';
    if (on != "1" || need.anyChild) text += ", " + on;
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
    // What play picks from numbers or tables as it goes, each family by its keys with one `*` for
    // what the number chooses: a key of one counts as asked where another of the same is.
    std::set<std::string> families;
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
            // A family's row forbids names; it asks none.
            if (need.family) continue;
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
                // Code that asks a path, "bubbleV.hint", is heard asking the clip that shows the
                // child for it by its path through that clip's groups: two layers of one name in
                // two groups are two keys.
                const int on = need.on.in(clip);
                const auto place =
                    placeOf(assets.pack, clip, assets.layer(clip, need.child, on, need.sentTo));
                if (!place) throw std::logic_error("no place of " + need.clip + " " + need.child);
                const auto& [outer, last] = *place;
                children.insert({outer, last});
                keys.push_back(childKey(*outer, last));
                if (need.anyChild) {
                    rows.push_back({rowText(need, {}), keys});
                    continue;
                }
                childClips.insert({outer, last});
                shown = &assets.timeline(clip, need.child, on, need.sentTo);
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

// Whether that key is of that family, whose `*` stand for any text: "frame Patient / *".
bool isOf(std::string_view family, std::string_view key) {
    const size_t star = family.find('*');
    if (star == family.npos) return family == key;
    if (!key.starts_with(family.substr(0, star))) return false;
    for (size_t from = star; from <= key.size(); ++from) {
        if (isOf(family.substr(star + 1), key.substr(from))) return true;
    }
    return false;
}

// The rows of a module's table that check what nothing asked in those runs, but for what no run
// can reach: each key of a row must be asked, or the row is printed with those that were not. Only
// a key of a family is asked where another of that family is.
std::vector<std::string> unused(const Heard& heard, const std::set<std::string>& unreached,
                                const std::set<std::string>& families = {}) {
    std::set<std::string> familiesAsked;
    for (const std::string& family : families) {
        for (const std::string& key : heard.asked) {
            if (isOf(family, key)) familiesAsked.insert(family);
        }
    }
    const auto asked = [&](const std::string& key) {
        if (heard.asked.count(key) || unreached.count(key)) return true;
        return std::any_of(familiesAsked.begin(), familiesAsked.end(),
                           [&](const std::string& family) { return isOf(family, key); });
    };
    std::vector<std::string> rows;
    for (const auto& [text, keys] : heard.rows) {
        std::vector<std::string> spare;
        for (const std::string& key : keys) {
            if (!asked(key)) spare.push_back(key);
        }
        if (spare.empty()) continue;
        if (spare.size() == keys.size()) {
            rows.push_back(text);
            continue;
        }
        std::string list;
        for (const std::string& key : spare) list += (list.empty() ? "" : ", ") + key;
        rows.push_back(text + " but " + list);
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
        for (const std::string& row : unused(heard, run.unreached, run.families))
            spare += "    " + row + "\n";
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
    // The dress-up's clock is only ever shown, and its door's knock plays on from frame 2: its
    // frame 3 is spare alone, and spare too beside frame 20, which play asks.
    const std::string clock = "{\"KXChefProffession\", \"cuckooClock\", {}, 1, true}";
    const std::vector<Need> extra = {{"KXChefProffession", "cuckooClock", {}, 1, true},
                                     {"Knocking", "", {3}},
                                     {"Knocking", "", {3, 20}}};
    const auto spareOf = [](const std::vector<Need>& extra, const std::set<std::string>& unreached,
                            const std::set<std::string>& families) {
        const auto heard =
            hear({.modules = {"chef"}, .scripts = {"chef/story.play"}, .extra = extra});
        const auto rows = unused(heard.at("chef"), unreached, families);
        return std::set<std::string>(rows.begin(), rows.end());
    };
    const auto plain = spareOf({}, {}, {});
    // The clinic's holder builds the role of her look at the patient, which the story never
    // plays: it asks nothing.
    const auto doctor = hear({.modules = {"doctor"}, .scripts = {"doctor/story.play"}});
    EXPECT_THAT(unused(doctor.at("doctor"), {}),
                ::testing::Contains("{\"VinkaDoctorLookAtPet_Doctor\", \"\", {2, 23}}"));
    struct Case {
        std::set<std::string> unreached, families;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {{},
         {},
         {clock, "{\"Knocking\", \"\", {3}}",
          "{\"Knocking\", \"\", {3, 20}} but frame Knocking / #3"}},
        // Were its frames chosen by number, asking one would be asking any.
        {{}, {"frame Knocking / *"}, {clock}},
        {{"child KXChefProffession / cuckooClock", "frame Knocking / #3"}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> added;
        for (const std::string& row : spareOf(extra, c.unreached, c.families)) {
            if (!plain.count(row)) added.push_back(row);
        }
        EXPECT_THAT(added, ::testing::UnorderedElementsAreArray(c.added));
    }
}

TEST(Names, ChildrenAreKeyedByTheirPath) {
    // The palm's coconut is a `coco` inside its group `coco`: the one that falls is asked, and
    // the group is another key, which nothing asks.
    const auto heard =
        hear({.modules = {"artist"},
              .scripts = {"artist/beach.play"},
              .dropped = [](const Need& need) { return need.child == "bgMC.tree.coco.coco"; },
              .extra = {{"Step3_Artist", "bgMC.tree.coco", {}, 1, true}}});
    const Heard& artist = heard.at("artist");
    EXPECT_TRUE(std::any_of(artist.lacked.begin(), artist.lacked.end(),
                            [](const auto& row) { return std::get<1>(row.first) == "coco.coco"; }));
    EXPECT_THAT(unused(artist, {}),
                ::testing::Contains("{\"Step3_Artist\", \"bgMC.tree.coco\", {}, 1, true}"));
}

// A table's runs: the shell's own are checked as it starts, and asked from the splash to the back
// key; each module's are checked at its load. Random play from 20 seeds reaches some members of
// each family that screens build from numbers as they play, not all.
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
      false,
      {},
      // The places that the map's bubble names, by lot.
      {"frame MapHint / *"}}},
    {"Police",
     {{"police"},
      {"police/profession.play", "whole_game.play", "police/soak.play", "police/wardrobe.play",
       "police/thief.play", "police/search.play", "police/glasses.play",
       "police/search_glasses.play", "police/passing_thief.play"},
      3,
      {"Police_Plumdash"},
      kSeeds,
      true,
      {// No run takes her search with the glass in the dress-up round again, nor catches him
       // outside the station.
       "frame VinkaBinocular_Police / ani1", "frame VinkaCaughtThief2_Police / #2",
       "frame VinkaCaughtThief2_Police / #57", "frame OutsideThiefShock2 / #2",
       "frame OutsideThiefShock2 / #13", "frame OutsideThiefShock2 / #1",
       // She comes to the jail empty-handed only once her outfit is reset after Done has come,
       // and random play never resets what it has made.
       "frame PutAway / blank",
       // No strip offers what she would hold a thief by.
       "frame VinkaCaughtThief_Police / #2", "frame VinkaCaughtThief_Police / #42",
       // The desk's own wishes, the phone's among them, come only while no thief stands at the
       // desk, and these runs always leave one there.
       "frame DeskHint / #1", "frame DeskHint / #2", "frame DeskHint / #3", "frame DeskHint / #4",
       "frame DeskHint / #5", "frame Telephone / #2", "frame RingingTelephone / #27",
       "frame RingingTelephone / ani1"},
      // The cells and the thieves in them, and the thieves' screams, by number; and her ground, in
      // whichever clip she is in as the key on it is caught.
      {"frame StationThief{as: *", "child JailScreen / thief*", "frame StationThiefScream*",
       "child Vinka*_Police / groundMC"}}},
    // Its door leads on to the police, whose table plays them to the end.
    {"PoliceStory", {{"police_story"}, {"whole_game.play"}, 3, {"PoliceStory"}, kSeeds, false}},
    {"Farmer",
     {{"farmer"},
      {"farmer/story.play", "farmer/finish.play", "farmer/fretting.play", "farmer/mud.play"},
      3,
      {"FarmerDressup"},
      kSeeds,
      true,
      {// Play never opens the planting, which the root lists so that a test can.
       "clip Step2_Farmer",
       // The duck leaves only when she shoos it from beside her.
       "frame DuckRunsOff / #26",
       // The perched crow comes to sit by itself; code only compares its label.
       "frame CrowPerches / sit"},
      // The pets' visits, and the farm's hints, by number.
      {"frame VisitingPet / *", "frame FarmHints / *"}}},
    {"Chef",
     {{"chef"},
      {"chef/story.play", "chef/finish.play"},
      3,
      {"ChefDressup"},
      kSeeds,
      true,
      {// The grey mouse's bolt ends on the same frame and takes both away first.
       "frame brownMouseBolts / #5"}}},
    {"Doctor",
     {{"doctor"},
      {"doctor/story.play", "doctor/finish.play", "doctor/check_up.play", "doctor/tools.play"},
      3,
      {"DoctorDressup"},
      kSeeds,
      true,
      {// In the clinic random play ends at the desk, never at the patient, and never takes her
       // mask off or hears her thanks beside the patient.
       "frame VinkaDoctorLookAtPet_Doctor / #2", "frame VinkaDoctorLookAtPet_Doctor / #23",
       "frame VinkaEndLaugh3_Doctor / #2", "frame VinkaEndLaugh3_Doctor / #7",
       "frame VinkaDoctorWellDone_Doctor / #2", "frame VinkaDoctorWellDone_Doctor / #9",
       "frame VinkaDoctorMaskDisapperScreen4_Doctor / #2",
       "frame VinkaDoctorMaskDisapperScreen4_Doctor / #5"},
      // The patients, what each is treated with, and the desk's wishes, by number.
      {"frame Patient / *", "frame ChoiceOption{thing: Portrait*} / #2", "frame Pet*Injection / *",
       "frame Pet*Medicine / *", "clip Pet*Thermometer", "frame DeskWish / *"}}},
    // The beach's own scenes come only to a child who idles there after painting.
    {"Artist",
     {{"artist"},
      {"artist/story.play", "artist/finish.play", "artist/tool_hand.play", "artist/beach.play",
       "artist/waiting.play", "artist/home.play", "artist/tools.play"},
      3,
      {"ArtistDressup"},
      kSeeds,
      true,
      {},
      // The canvases and the paintings on them, by number.
      {"frame CanvasOnEasel / *", "frame Paintings / *"}}},
    {"Architect",
     {{"architect"},
      {"architect/story.play", "architect/finish.play", "architect/room.play"},
      3,
      {"Vivadara_Plumdash"},
      kSeeds,
      true,
      {},
      // The desk's wishes, by lot.
      {"frame DeskWish / *"}}},
};

// The tables above, and one for each module of the game that none of them plays: random play from
// its entry, and to its end if it is a profession.
std::vector<Table> tables() {
    std::vector<Table> all(std::begin(kTables), std::end(kTables));
    for (const auto& [module, create] : app::allModules()) {
        const shell::MovieEntry& movie = shell::entryOf(module);
        const auto played = [entry = movie.name](const Table& table) {
            return std::count(table.run.entries.begin(), table.run.entries.end(), entry) > 0;
        };
        if (std::any_of(all.begin(), all.end(), played)) continue;
        all.push_back({std::string(movie.name),
                       {.modules = {std::string(movie.pack)},
                        .entries = {std::string(movie.name)},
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
