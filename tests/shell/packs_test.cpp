#include <cstring>

#include "damaged_sound_packs.h"
#include "game_test.h"

namespace shell {
namespace {

using engine::Bytes;
using engine::Layer;
using engine::Pack;

constexpr char kFailure[] = "Cannot load the specified file.";

// A copy of the shipped packs, which a test may spoil.
struct PackFolder {
    hosts::TemporaryFolder folder;

    PackFolder() {
        for (const auto& pack : std::filesystem::directory_iterator(hosts::shippedPacks())) {
            std::filesystem::copy(pack.path(), folder.path());
        }
    }
    // As shipped, whatever a row has spoiled in the copy.
    Bytes bytesOf(const std::string& module) {
        return *hosts::readWhole(hosts::shippedPacks() / (module + ".pack"));
    }
    Pack packOf(const std::string& module) { return *Pack::decode(bytesOf(module)); }
};

// Every layer of the pack, clip by clip and depth first, until `visit` says it has had enough.
bool visitLayers(std::vector<Layer>& layers, const std::function<bool(Layer&)>& visit) {
    for (Layer& layer : layers) {
        if (visit(layer) || visitLayers(layer.layers, visit)) return true;
    }
    return false;
}

Layer& firstLayer(Pack& pack, const std::function<bool(const Layer&)>& wanted) {
    Layer* found = nullptr;
    for (engine::Timeline& clip : pack.clips) {
        if (visitLayers(clip.layers, [&](Layer& layer) {
                if (wanted(layer)) found = &layer;
                return found != nullptr;
            })) {
            return *found;
        }
    }
    throw std::logic_error("no such layer");
}

// The last clip that shows a clip or picture, and where it does.
struct Shown {
    int clip;
    engine::Showing& showing;
};

Shown lastShowing(Pack& pack, engine::Showing::Kind kind) {
    for (int clip = static_cast<int>(pack.clips.size()); clip-- > 0;) {
        engine::Showing* found = nullptr;
        visitLayers(pack.clips[clip].layers, [&](Layer& layer) {
            for (engine::Showing& showing : layer.showings) {
                if (showing.kind == kind) found = &showing;
            }
            return found != nullptr;
        });
        if (found) return {clip, *found};
    }
    throw std::logic_error("no such showing");
}

engine::Picture& tiledPicture(Pack& pack) {
    for (auto picture = pack.pictures.rbegin(); picture != pack.pictures.rend(); ++picture) {
        if (!picture->tiles.empty()) return *picture;
    }
    throw std::logic_error("no tiled picture");
}

// The chef's level-up with a second frame, on which `spoil` may let its button come.
void laterLevelUp(Pack& pack, const std::function<void(Layer&)>& spoil) {
    for (engine::Timeline& clip : pack.clips) {
        if (clip.name != "LevelUp_Chef") continue;
        clip.frames = 2;
        visitLayers(clip.layers, [&](Layer& layer) {
            for (engine::Track& track : layer.tracks) track.values.push_back(track.values.back());
            if (layer.name == "btnNextLevelup") spoil(layer);
            return false;
        });
    }
}

// The chef's sounds that have no speaker, whose lengths alone a spoilt Ogg need not match.
std::vector<engine::Sound*> unspoken(Pack& pack) {
    std::vector<engine::Sound*> sounds;
    for (engine::Sound& sound : pack.sounds) {
        if (sound.speaker.empty()) sounds.push_back(&sound);
    }
    return sounds;
}

engine::Track& firstTrack(Pack& pack) {
    return firstLayer(pack, [](const Layer& layer) { return !layer.tracks.empty(); }).tracks[0];
}

// The pack's bytes with one more clip, whose one layer lies `depth` layers deep. The layers are
// spliced as bytes: a tree so deep could be neither written nor freed by recursion.
Bytes nested(Pack pack, int depth) {
    const auto bodyOf = [&pack](std::vector<Layer> layers) {
        pack.clips.push_back({.name = "Nested", .layers = std::move(layers)});
        Bytes body = pack.encode();
        pack.clips.pop_back();
        return body;
    };
    const Bytes two = bodyOf({{.name = "<outer>", .layers = {{.name = "<inner>"}}}});
    const Bytes one = bodyOf({{.name = "<inner>"}});
    const auto at = [&two](std::string_view name) {
        return static_cast<size_t>(std::search(two.begin(), two.end(), name.begin(), name.end()) -
                                   two.begin());
    };
    // Each layer's record starts with its name's length.
    const size_t outer = at("<outer>") - 4, inner = at("<inner>") - 4;
    const size_t opening = inner - outer - 4;  // all that comes before a layer's own layers
    const size_t closing = two.size() - one.size() - opening - 4;
    const auto part = [&two](size_t from, size_t size) {
        return Bytes(two.begin() + from, two.begin() + from + size);
    };
    const Bytes open = part(inner, opening), close = part(inner + opening + 4, closing);

    Bytes bytes = part(0, outer);
    const auto append = [&bytes](const Bytes& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
    };
    for (int level = 1; level <= depth; ++level) {
        append(open);
        const uint32_t count = level < depth;
        append(Bytes(reinterpret_cast<const uint8_t*>(&count),
                     reinterpret_cast<const uint8_t*>(&count) + 4));
    }
    for (int level = 1; level <= depth; ++level) append(close);
    append(part(outer + 2 * (opening + 4 + closing),
                two.size() - outer - 2 * (opening + 4 + closing)));

    // Sealed as the game seals a pack, which the shallow case below proves.
    uint32_t checksum = 2166136261u;
    for (size_t at = 8; at < bytes.size(); ++at) checksum = (checksum ^ bytes[at]) * 16777619u;
    std::memcpy(bytes.data() + 4, &checksum, 4);
    return bytes;
}

TEST(NestedLayers, AreSplicedAsTheGameWritesThem) {
    PackFolder packs;
    const auto pack = Pack::decode(nested(packs.packOf("chef"), 3));
    ASSERT_TRUE(pack);
    const Layer& top = pack->clips.back().layers.at(0);
    EXPECT_EQ(top.layers.at(0).layers.at(0).name, "<inner>");
    EXPECT_TRUE(top.layers.at(0).layers.at(0).layers.empty());
}

// A way to spoil a pack that its checksum cannot show, as by hand.
struct Damage {
    std::string kind;
    std::function<Bytes(Pack)> spoiled;
    std::vector<std::string> errors = {kFailure};  // what the game reports
};

std::function<Bytes(Pack)> by(std::function<void(Pack&)> spoil) {
    return [spoil](Pack pack) {
        spoil(pack);
        return pack.encode();
    };
}

// A pack that lacks the clip of that name.
Damage lacking(const std::string& kind, const std::string& clipName) {
    return {kind,
            by([clipName](Pack& pack) {
                for (engine::Timeline& clip : pack.clips) {
                    if (clip.name == clipName) clip.name = "Renamed";
                }
            }),
            {"no clip named " + clipName, kFailure}};
}

// A pack in which that clip has lost a child or a label of that name.
Damage renamed(const std::string& kind, const std::string& clipName, const std::string& name,
               const std::string& error) {
    return {kind,
            by([clipName, name](Pack& pack) {
                for (engine::Timeline& clip : pack.clips) {
                    if (clip.name != clipName) continue;
                    for (engine::Label& label : clip.labels) {
                        if (label.name == name) label.name = "renamed";
                    }
                    visitLayers(clip.layers, [&](Layer& layer) {
                        if (layer.name == name) layer.name = "renamed";
                        return false;
                    });
                }
            }),
            {error, kFailure}};
}

// A pack in which that clip's first layer of each name, unnamed for an empty one, is renamed in
// turn.
Damage relabelled(const std::string& kind, const std::string& clipName,
                  const std::vector<std::pair<std::string, std::string>>& renames,
                  const std::string& error) {
    return {kind,
            by([=](Pack& pack) {
                for (engine::Timeline& clip : pack.clips) {
                    if (clip.name != clipName) continue;
                    for (const auto& [from, to] : renames) {
                        if (!visitLayers(clip.layers, [&from = from, &to = to](Layer& layer) {
                                if (layer.name != from) return false;
                                layer.name = to;
                                return true;
                            }))
                            throw std::logic_error(clipName + " has no " + from);
                    }
                }
            }),
            {error, kFailure}};
}

// A pack in which the first layer of that name in that clip, unnamed if `from` is empty, is named
// `to`, as one of a family that it is not.
Damage misnamed(const std::string& kind, const std::string& clipName, const std::string& from,
                const std::string& to) {
    return relabelled(
        kind, clipName, {{from, to}},
        clipName + " has a layer " + to + " that is none of the names that its code serves");
}

// A pack in which the `layer` of `holder` shows a copy of the clip `shown` that lacks its `child`:
// the clip by that name still has it, but not on the path that code walks.
Damage standIn(const std::string& kind, const std::string& holder, const std::string& layerName,
               const std::string& shownName, const std::string& child, const std::string& error) {
    return {kind,
            by([=](Pack& pack) {
                const auto found =
                    std::find_if(pack.clips.begin(), pack.clips.end(),
                                 [&](const auto& clip) { return clip.name == shownName; });
                if (found == pack.clips.end()) throw std::logic_error("no clip " + shownName);
                const int shown = static_cast<int>(found - pack.clips.begin());
                engine::Timeline copy = *found;
                copy.name = shownName + "Copy";
                visitLayers(copy.layers, [&](Layer& layer) {
                    if (layer.name == child) layer.name = "renamed";
                    return false;
                });
                // Just after the original, as a clip shows only those before it.
                pack.clips.insert(pack.clips.begin() + shown + 1, std::move(copy));
                for (engine::Timeline& clip : pack.clips) {
                    visitLayers(clip.layers, [&](Layer& layer) {
                        for (engine::Showing& showing : layer.showings) {
                            if (showing.kind != engine::Showing::Kind::clip) continue;
                            if (showing.index > shown) ++showing.index;
                            if (clip.name == holder && layer.name == layerName &&
                                showing.index == shown)
                                showing.index = shown + 1;
                        }
                        return false;
                    });
                }
            }),
            {error, kFailure}};
}

// The first damage and then the second, as one kind.
Damage both(const std::string& kind, const Damage& first, const Damage& then,
            const std::string& error) {
    return {kind,
            [=](Pack pack) { return then.spoiled(*Pack::decode(first.spoiled(std::move(pack)))); },
            {error, kFailure}};
}

// Each kind, shown on the pack of this module.
std::vector<Damage> damages(const std::string& module) {
    using Kind = engine::Showing::Kind;
    std::vector<Damage> rows = {
        {"another build", by([](Pack& pack) { pack.build = "another"; })},
        {"a picture past the end", by([](Pack& pack) {
             lastShowing(pack, Kind::picture).showing.index =
                 static_cast<int>(pack.pictures.size());
         })},
        {"a clip past the end", by([](Pack& pack) {
             lastShowing(pack, Kind::clip).showing.index = static_cast<int>(pack.clips.size());
         })},
        {"a clip that contains itself", by([](Pack& pack) {
             const Shown shown = lastShowing(pack, Kind::clip);
             shown.showing.index = shown.clip;
         })},
        {"a track of a property out of range",
         by([](Pack& pack) { firstTrack(pack).property = engine::Property{6}; })},
        {"a pose scaled 1e20 times", by([](Pack& pack) {
             firstLayer(pack, [](const Layer&) { return true; }).pose.scaleX = 1e20f;
         })},
        {"a track shorter than its clip",
         by([](Pack& pack) { firstTrack(pack).values.pop_back(); })},
        {"mouths out of range", by([](Pack& pack) {
             firstLayer(pack, [](const Layer& layer) { return !layer.showings.empty(); }).talk = {
                 "vinka", {0, static_cast<int>(pack.pictures.size())}};
         })},
        {"a picture 0 wide", by([](Pack& pack) { tiledPicture(pack).width = 0; })},
        {"a picture 0 high", by([](Pack& pack) { tiledPicture(pack).height = 0; })},
        {"a picture -1 wide", by([](Pack& pack) { tiledPicture(pack).width = -1; })},
        {"a picture 100000 by 100000", by([](Pack& pack) {
             engine::Picture& picture = tiledPicture(pack);
             picture.width = picture.height = 100000;
         })},
        {"a tile before its picture", by([](Pack& pack) { tiledPicture(pack).tiles[0].x = -8; })},
        {"a tile outside its picture", by([](Pack& pack) {
             engine::Picture& picture = tiledPicture(pack);
             picture.tiles[0].y = picture.height - 1;
         })},
        {"100,000 nested layers", [](Pack pack) { return nested(std::move(pack), 100000); }},
        {"a label past the clip's end", by([](Pack& pack) {
             for (engine::Timeline& clip : pack.clips) {
                 if (!clip.labels.empty()) clip.labels.back().frame = clip.frames + 1;
             }
         })},
    };
    if (module == "chef") {
        rows.push_back({"another module's", [](Pack pack) {
                            pack.module = "farmer";
                            return pack.encode();
                        }});
        rows.push_back(lacking("no level-up clip", "LevelUp_Chef"));
        rows.push_back(lacking("no clip that the module starts with", "KXChefProffession"));
        rows.push_back(lacking("no clip of its last screen", "Step4_Chef"));
        rows.push_back({"a level-up button that is a picture first",
                        by([](Pack& pack) {
                            laterLevelUp(pack, [](Layer& button) {
                                button.showings.insert(button.showings.begin(),
                                                       {.kind = engine::Showing::Kind::picture});
                                button.showings[1].frame = 2;
                            });
                        }),
                        {"LevelUp_Chef shows no clip named btnNextLevelup on frame 1", kFailure}});
        rows.push_back({"a level-up button that comes later",
                        by([](Pack& pack) {
                            laterLevelUp(pack, [](Layer& button) { button.from = button.to = 2; });
                        }),
                        {"LevelUp_Chef shows no clip named btnNextLevelup on frame 1", kFailure}});
        rows.push_back({"a sound longer than its Ogg",
                        by([](Pack& pack) { unspoken(pack).at(0)->samples += 1; })});
        rows.push_back({"a sound shorter than its Ogg",
                        by([](Pack& pack) { unspoken(pack).at(0)->samples -= 1; })});
        rows.push_back({"a sound played 1e30 times as loud",
                        by([](Pack& pack) { pack.sounds.at(0).factor = 1e30f; })});
        rows.push_back({"pictures of more than 64 Mpx in all", by([](Pack& pack) {
                            for (int large = 0; large < 4; ++large) {
                                engine::Picture& picture = pack.pictures.at(large);
                                picture.width = picture.height = engine::Picture::kLongestSide;
                            }
                        })});
    }
    if (module == "shell") {
        rows.push_back(lacking("no preloader", "Preloader"));
        rows.push_back(lacking("no dance on the preloader", "PreloaderDance"));
        rows.push_back(renamed("a loading screen without its message", "Loading2", "mc",
                               "Loading2 has no child named mc on frame 1"));
        rows.push_back(renamed("a start bar without its button", "PreloaderBar", "start2",
                               "PreloaderBar has no child named start2 on frame 151"));
    }
    return rows;
}

// A damaged pack of a module that the map opens.
struct ModuleRow {
    std::string module;
    Movie movie;
    Damage damage;
};

// Every kind done to the chef's pack, and what a screen asks for only inside itself once it plays:
// of the hub, and deep in a profession.
std::vector<ModuleRow> moduleRows() {
    std::vector<ModuleRow> rows;
    for (Damage& damage : damages("chef")) rows.push_back({"chef", Movie::chef, std::move(damage)});
    for (ModuleRow row : {
             ModuleRow{
                 "gallery", Movie::gallery,
                 renamed("a gallery page without a photo's place", "AlbumPage{job: chef}",
                         "pic1MC_chef",
                         "KXGallery has no child named strip.page_chef.pic1MC_chef on frame 1")},
             // The holder is asked on its own page: one of its name on another does not answer.
             ModuleRow{"gallery", Movie::gallery,
                       both("a gallery page whose photo's place is on another page",
                            standIn("", "ScrollMC_Gallery", "page_chef", "AlbumPage{job: chef}",
                                    "pic1MC_chef", ""),
                            relabelled("", "AlbumPage{job: farmer}", {{"", "pic1MC_chef"}}, ""),
                            "KXGallery has no child named strip.page_chef.pic1MC_chef on frame 1")},
             ModuleRow{"chef", Movie::chef,
                       renamed("a door without Vinka in it", "HallDoor", "doorVinka",
                               "KXChefProffession shows no clip named door.doorVinka on frame 1")},
             ModuleRow{"chef", Movie::chef,
                       renamed("a door without its label", "HallDoor", "open",
                               "HallDoor has no frame open")},
             // Families that screens build from numbers as they play: a member that is missing
             // fails at the door, not once play reaches it.
             ModuleRow{"doctor", Movie::doctor,
                       renamed("a patient without one pet's treatment", "Patient", "pet6_injection",
                               "Patient has no frame pet6_injection")},
             // Names that only a way out asks, or that a tap is compared with.
             ModuleRow{"police", Movie::police,
                       renamed("a wardrobe without its doors", "DoorJail", "door1",
                               "DoorJail shows no clip named door1 on frame 1")},
             ModuleRow{"police", Movie::police,
                       renamed("a wardrobe's doors that cannot shut", "Gate", "start",
                               "Gate has no frame start")},
             ModuleRow{"police_story", Movie::policeStory,
                       renamed("a story door without its button", "DoorIcon", "doorMC",
                               "KXPoliceStory has no child named pIcon.doorMC on frame 1")},
             ModuleRow{"chef", Movie::chef,
                       renamed("a restaurant without its way on", "Step4_Chef", "btnNext",
                               "Step4_Chef has no child named btnNext on frame 1")},
             ModuleRow{"architect", Movie::architect,
                       renamed("a dress-up without its way to the map", "VivadaraProfession",
                               "btnSelection",
                               "VivadaraProfession has no child named btnSelection on frame 1")},
             ModuleRow{"artist", Movie::artist,
                       renamed("a beach without its way home", "Step3_Artist", "btnHome",
                               "Step3_Artist has no child named btnHome on frame 1")},
             ModuleRow{"police", Movie::police,
                       renamed("a desk that cannot hold an empty hand", "PutAway", "blank",
                               "PutAway has no frame blank")},
             ModuleRow{"police", Movie::police,
                       renamed("a desk without its phone to press", "JailScreen", "hitPhone",
                               "JailScreen has no child named hitPhone on frame 1")},
             // A group that a tap is found within.
             ModuleRow{
                 "police", Movie::police,
                 renamed("a pose without the ground that the key is caught on", "VinkaWow2_Police",
                         "groundMC", "VinkaWow2_Police has no child named groundMC on frame 1")},
             ModuleRow{"police", Movie::police,
                       renamed("a jail without a cell", "JailScreen", "thief3",
                               "JailScreen shows no clip named thief3 on frame 1")},
             ModuleRow{
                 "police", Movie::police,
                 renamed("a thief at the desk who cannot be cuffed", "StationThief{as: DeskThief}",
                         "fr_lhs6H", "StationThief{as: DeskThief} has no frame fr_lhs6H")},
             ModuleRow{"police", Movie::police,
                       renamed("a street thief who cannot take fright",
                               "StreetThief{fright: PickedThief}", "btn1_shock",
                               "StreetThief{fright: PickedThief} has no frame btn1_shock")},
             // Names that code takes apart by prefix and number: one that shares the prefix but
             // is none of the family fails at the door, not when it is touched.
             ModuleRow{
                 "police", Movie::police,
                 misnamed("a jail's backdrop named as a seventh cell", "JailScreen", "", "thief9")},
             ModuleRow{"police", Movie::police,
                       misnamed("a jail's backdrop named as a cell with no number", "JailScreen",
                                "", "thiefQ")},
             ModuleRow{
                 "chef", Movie::chef,
                 misnamed("a dress button past the wardrobe", "Dress_Chef", "dress1", "dress9")},
             ModuleRow{"chef", Movie::chef,
                       misnamed("a dress button in a colour past the wardrobe", "Dress_Chef",
                                "dress1_1", "dress7_1")},
             ModuleRow{
                 "chef", Movie::chef,
                 misnamed("a cap's button among the dresses", "Dress_Chef", "dress2", "cap9")},
             ModuleRow{"chef", Movie::chef,
                       misnamed("a seventh dish on the counter", "Step4_Chef", "", "foodItem7")},
             ModuleRow{"farmer", Movie::farmer,
                       misnamed("a fifth carrot", "Step3_Farmer", "", "carrot5")},
             ModuleRow{"artist", Movie::artist,
                       misnamed("a seventh canvas", "ScrollMC3_Artist", "canvas1", "canvas7")},
             // A child that code asks of a clip inside a clip is checked there, by its path.
             ModuleRow{"chef", Movie::chef,
                       standIn("a mouse bubble whose hint has no mouse left", "MouseBubble", "hint",
                               "MouseHint", "left",
                               "Step3_Chef shows no clip named bubbleV.hint.left on frame 1")},
             ModuleRow{"chef", Movie::chef,
                       standIn("a door whose Vinka is only in another door", "KXChefProffession",
                               "door", "HallDoor", "doorVinka",
                               "KXChefProffession shows no clip named door.doorVinka on frame 1")},
             ModuleRow{"artist", Movie::artist,
                       standIn("a wish bubble whose tool is only in another hint",
                               "WishBubble{hint: BeachWish}", "hint", "BeachWish", "tool",
                               "Step3_Artist shows no clip named bubbleV.hint.tool on frame 1")},
             ModuleRow{"architect", Movie::architect,
                       standIn("a walk to the drawing whose figure holds no camera",
                               "VinkaGoBack2_Step4_Architect", "baby",
                               "VinkaCamera_Step4_Architect", "cam",
                               "VinkaGoBack2_Step4_Architect shows no clip named baby.cam on "
                               "frame 7")},
             // Each clip on the path on the frame that code sends it to.
             ModuleRow{"chef", Movie::chef,
                       standIn("a ringing phone whose receiver is only in another phone",
                               "Step4_Chef", "phone", "Phone", "phnReceiver",
                               "Step4_Chef shows no clip named phone.phnReceiver on frame 1")},
             ModuleRow{"chef", Movie::chef,
                       standIn("a trap that holds no first mouse but in another trap", "Step3_Chef",
                               "trap1", "Trap1", "first",
                               "Step3_Chef shows no clip named trap1.first on frame 1")},
             ModuleRow{"chef", Movie::chef,
                       standIn("a Zidiz at the table whose poses are only in another Zidiz",
                               "Step4_Chef", "zidiz", "Zidiz", "zidizEatFood",
                               "Step4_Chef shows no clip named zidiz.zidizEatFood.zidizFood on "
                               "frame 1")},
             ModuleRow{"chef",
                       Movie::chef,
                       {"a mouse bubble whose hint is gone once it opens",
                        by([](Pack& pack) {
                            for (engine::Timeline& clip : pack.clips) {
                                if (clip.name != "MouseBubble") continue;
                                visitLayers(clip.layers, [](Layer& layer) {
                                    if (layer.name == "hint") layer.to = 1;
                                    return false;
                                });
                            }
                        }),
                        {"Step3_Chef shows no clip named bubbleV.hint on frame 1", kFailure}}},
             ModuleRow{"selection", Movie::selection,
                       standIn("a map bubble whose hint is only in another bubble",
                               "KXSelectionScreen", "bubbleV", "MapHintBubble", "hint",
                               "KXSelectionScreen shows no clip named bubbleV.hint on frame 1")},
             ModuleRow{"farmer", Movie::farmer,
                       standIn("a plot whose digger is only in another plot", "Step3_Farmer",
                               "plantArea", "PlotStages", "dig_anim",
                               "Step3_Farmer shows no clip named plantArea.dig_anim on frame 1")},
             ModuleRow{"farmer", Movie::farmer,
                       standIn("a crow that perches only in another crow", "Step3_Farmer", "crow",
                               "CrowScenes", "crow2",
                               "Step3_Farmer shows no clip named crow.crow2 on frame 1")},
             // The perched crow is flushed only while it sits, which code compares.
             ModuleRow{"farmer", Movie::farmer,
                       renamed("a perched crow that never sits", "CrowPerches", "sit",
                               "CrowPerches has no frame sit")},
             // The pop-up's pet on the label of the one chosen, not only of the first.
             ModuleRow{
                 "farmer", Movie::farmer,
                 relabelled("a duck that pops up empty", "ChosenPet",
                            {{"innerPet", "dog"}, {"innerPet", "renamed"}, {"dog", "innerPet"}},
                            "Intro2_Farmer shows no clip named pet1.pet.innerPet on frame 1")},
             ModuleRow{"architect", Movie::architect,
                       both("a toy mouse that is chased only in another one",
                            standIn("", "VivadaraProfession", "ratMC", "ToyMouse", "rat", ""),
                            relabelled("", "ToyMouseCopy", {{"renamed", "rat"}}, ""),
                            "VivadaraProfession shows no clip named ratMC.rat on frame 1")},
             // A child of the pose that a label shows: the clip of that pose's name elsewhere,
             // or a namesake of the child outside the pose, does not answer for it.
             ModuleRow{
                 "chef", Movie::chef,
                 standIn("a pose of Zidiz's without his plate", "Zidiz", "zidizEatFood",
                         "ZidizDrinks", "zidizFood",
                         "Step4_Chef shows no clip named zidiz.zidizEatFood.zidizFood on frame 1")},
             ModuleRow{
                 "chef", Movie::chef,
                 relabelled(
                     "a pose of Zidiz's named as his plate", "Zidiz",
                     {{"zidizEatFood", "zidizFood"}},
                     "Step4_Chef shows no clip named zidiz.zidizEatFood.zidizFood on frame 1")},
             ModuleRow{"doctor", Movie::doctor,
                       standIn("a pose of Vinka's in the garden without the doll on her lap",
                               "GardenVinka", "pose", "VinkaPickDoll", "lapDolly",
                               "Step1_Doctor has no child named vinka.pose.lapDolly on frame 1")},
             ModuleRow{"doctor", Movie::doctor,
                       both("a pose of Vinka's in the garden whose doll is the swing",
                            standIn("", "GardenVinka", "pose", "VinkaPickDoll", "lapDolly", ""),
                            relabelled("", "EmptySwing", {{"", "lapDolly"}}, ""),
                            "Step1_Doctor has no child named vinka.pose.lapDolly on frame 1")},
             ModuleRow{"doctor", Movie::doctor,
                       standIn("a garden whose Vinka is a copy of hers without the doll",
                               "Step1_Doctor", "vinka", "GardenVinka", "pose",
                               "Step1_Doctor has no child named vinka.pose.lapDolly on frame 1")},
             ModuleRow{"doctor", Movie::doctor,
                       standIn("a garden whose hand has no hint at the doll", "Step1_Doctor",
                               "hand", "GardenHand", "atDoll",
                               "Step1_Doctor has no child named hand.atDoll on frame 1")},
             ModuleRow{
                 "police", Movie::police,
                 standIn("a jail whose carried thief is a copy without his scream", "JailScreen",
                         "DthiefMC", "StationThief{as: StationThiefScream, y: 210}", "objMC",
                         "JailScreen shows no clip named DthiefMC.objMC on frame 1")},
         }) {
        rows.push_back(std::move(row));
    }
    // A child is checked by the path that code walks: the Done button inside the holder does not
    // answer for the holder that each dress-up asks for, nor another layer of the holder's name
    // for the holder.
    for (const auto& [module, movie, screen] : {
             std::tuple{"chef", Movie::chef, "KXChefProffession"},
             {"doctor", Movie::doctor, "KXDoctorProffession"},
             {"farmer", Movie::farmer, "KXFarmerProffession"},
             {"police", Movie::police, "KXPoliceProffession"},
             {"artist", Movie::artist, "ArtistProfession"},
             {"architect", Movie::architect, "VivadaraProfession"},
         }) {
        const std::string clip = screen;
        rows.push_back({module, movie,
                        renamed("a dress-up without its Done holder: " + clip, clip, "btnDone",
                                clip + " has no child named btnDone on frame 1")});
        rows.push_back({module, movie,
                        relabelled("a dress-up whose Done holder is a namesake: " + clip, clip,
                                   {{"btnDone", "btnDoneX"}, {"", "btnDone"}},
                                   clip + " shows no clip named btnDone.btnDone on frame 1")});
    }
    // A button that a tap is compared with, on the path to the one that the screen shows: a copy
    // of the clip that holds it without it, the clip of its name still whole, would leave the
    // child no way on.
    for (const auto& [module, movie, holder, layer, shown, button, screen, path] : {
             std::tuple{"doctor", Movie::doctor, "DroppingIcon{picture: coatOnHanger}", "btnClinic",
                        "OnwardIcon{picture: coatOnHanger}", "Icon", "Step1_Doctor",
                        "DressUpIcon.btnClinic.Icon"},
             {"doctor", Movie::doctor, "DroppingIcon{picture: clinicHouse}", "btnClinic",
              "OnwardIcon{picture: clinicHouse}", "Icon", "Step2_Doctor",
              "gotoClinic.btnClinic.Icon"},
             {"artist", Movie::artist, "Intro1_Artist", "icon1", "PaintIcon", "hitIcon",
              "Intro1_Artist", "icon1.hitIcon"},
             {"police_story", Movie::policeStory, "KXPoliceStory", "pIcon", "DoorIcon", "doorMC",
              "KXPoliceStory", "pIcon.doorMC"},
             {"police", Movie::police, "JailScreen", "table2", "StationDesk", "handcuffs",
              "JailScreen", "table2.handcuffs"},
             {"police", Movie::police, "PoliceOutsideScreen", "pIcon", "StationIcon", "iconP",
              "PoliceOutsideScreen", "pIcon.iconP"},
             {"chef", Movie::chef, "Step2_Chef", "TrapIcon", "TrapIconPops", "icon1", "Step2_Chef",
              "TrapIcon.icon1"},
             {"architect", Movie::architect, "IntroScreen_Vivadara", "dressupIcon", "DoorIcon",
              "doorMC", "IntroScreen_Vivadara", "dressupIcon.doorMC"},
         }) {
        rows.push_back(
            {module, movie,
             standIn(std::string("a button that only a copy lacks: ") + path, holder, layer, shown,
                     button, std::string(screen) + " has no child named " + path + " on frame 1")});
    }
    return rows;
}

// The whole game on a copy of the packs, one of which a row spoils.
struct DamagedPacks : PackFolder, testing::Test {
    std::optional<play::Player> player;

    void launch() { player.emplace(play::wholeGame, play::Options{.packs = folder.path()}); }
    // Starts the game anew with that module's pack spoiled as the row says.
    void launch(const std::string& module, const Bytes& shipped, const Damage& row) {
        hosts::replaceWhole(folder.path() / (module + ".pack"),
                            row.spoiled(*Pack::decode(shipped)));
        launch();
    }
};

TEST_F(DamagedPacks, OfAModuleAreFailedLoadsAndTheBackKeyLeadsToTheMenu) {
    for (const ModuleRow& row : moduleRows()) {
        SCOPED_TRACE(row.damage.kind);
        launch(row.module, bytesOf(row.module), row.damage);
        play::shellOf(*player).loadGame(row.movie);
        player->wait(1);
        EXPECT_EQ(player->host().errors, row.damage.errors);
        EXPECT_TRUE(player->find("mc"));  // the loading screen stays
        EXPECT_FALSE(play::shellOf(*player).loadedObject());
        for (const auto& voice : player->stage().mixer().playing()) {
            EXPECT_FALSE(voice.sound->name.starts_with("MUSIC_SCREEN"));
        }
        player->run("back\nawait module Welcome_Plumdash");
    }
}

// The menu's own are failed loads too, from which the back key asks whether to leave the game.
TEST_F(DamagedPacks, OfTheMenuAreFailedLoadsAndTheBackKeyAsksToLeave) {
    const Bytes shipped = bytesOf("menu");
    for (const Damage& row : {
             standIn("a sound switch whose side while off is only in another switch",
                     "SettingOptions1", "musicMC", "KXSoundSymbol", "s2",
                     "SettingOptions1 has no child named musicMC.s2 on frame 1"),
         }) {
        SCOPED_TRACE(row.kind);
        launch("menu", shipped, row);
        play::shellOf(*player).loadGame(Movie::menu);
        player->wait(1);
        EXPECT_EQ(player->host().errors, row.errors);
        EXPECT_FALSE(play::shellOf(*player).loadedObject());
        player->run("back");
        EXPECT_TRUE(player->host().asking());
    }
}

TEST_F(DamagedPacks, OfTheShellEndTheGameAtItsStart) {
    const Bytes shipped = bytesOf("shell");
    for (const Damage& row : damages("shell")) {
        SCOPED_TRACE(row.kind);
        launch("shell", shipped, row);
        EXPECT_TRUE(player->host().failed());
        EXPECT_EQ(player->host().errors, row.errors);
        EXPECT_FALSE(player->find("shell"));
    }
}

// Each kind of damage done to every sound of the chef's, each page sealed again: where a length no
// longer shows, a failed load, or else the chef's music and sounds as far as they can be heard.
TEST_F(DamagedPacks, OfItsSoundsAreFailedLoadsOrPlayAsFarAsTheyCanBeRead) {
    const DamagedSoundPacks damaged(packOf("chef"));
    const auto& kinds = damaged.kinds();
    ASSERT_FALSE(kinds.empty());
    int played = 0;
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        SCOPED_TRACE(kinds[kind].kind);
        hosts::replaceWhole(folder.path() / "chef.pack", damaged.pack(kind).encode());
        launch();
        play::shellOf(*player).loadGame(Movie::chef);
        player->wait(60);  // the host mixes each step
        const bool loaded = play::shellOf(*player).loadedObject() != nullptr;
        played += loaded;
        EXPECT_EQ(player->host().errors,
                  loaded ? std::vector<std::string>{} : std::vector<std::string>{kFailure});
    }
    EXPECT_GT(played, 10);  // the decoder had its turn
}

}  // namespace
}  // namespace shell
