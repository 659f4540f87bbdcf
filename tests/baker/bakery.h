/*
 * Gives each baker test its own temporary asset folder, bakes the module "m" from it and offers
 * short ways to look into the resulting pack. Tests write files, call bakeClips() and then read
 * pack_ through clip(), layer() and track(), or call fault() to get the error text instead.
 * Lookups that find nothing throw, so a wrong name ends the test with a message.
 */
#pragma once

#include <gmock/gmock.h>

#include "hosts/native/files.h"
#include "tools/baker/baker.h"

namespace baker {

// A folder of assets with the module "m". Its shared pictures are squares of 20 units.
class Bakery : public testing::Test {
protected:
    // The dotted ids serve references such as ".happy" and "a.sleeve?". The empty clips.yaml lets
    // a test write some other file of the module and bake at once.
    Bakery() {
        std::string squares;
        for (const std::string id : {"a", "b", "a.sleeve", "eyes.open", "eyes.happy"}) {
            squares += "<rect id='" + id + "' width='20' height='20'/>";
        }
        write("common/squares.svg", "<svg>" + squares + "</svg>");
        write("m/clips.yaml", "");
    }

    void write(const std::string& name, const std::string& text) const {
        writeFile(folders_.assets / name, {text.begin(), text.end()});
    }

    // Replaces the whole pack, so references taken from clip(), layer() or track() before this
    // call must not be used after it.
    void bakeClips(const std::string& yaml) {
        write("m/clips.yaml", yaml);
        pack_ = bake(folders_, "m");
    }

    // Bakes what is on disk and leaves pack_ alone. Exceptions other than Error pass through and
    // fail the test.
    std::string fault() const {
        try {
            bake(folders_, "m");
            return "no fault";
        } catch (const Error& error) {
            return error.what();
        }
    }

    const engine::Timeline& clip(const std::string& name) const {
        if (!pack_.clip(name)) throw Error("no clip " + name);
        return *pack_.clip(name);
    }

    const engine::Layer& layer(const std::string& name, size_t index = 0) const {
        return clip(name).layers.at(index);
    }

    // As "1:a 5:~", with ">3" for a clip that plays from frame 3 and "=3" for one that stops there.
    std::string shown(const engine::Layer& layer) const {
        using Kind = engine::Showing::Kind;
        std::string text;
        for (const engine::Showing& showing : layer.showings) {
            text += (text.empty() ? "" : " ") + std::to_string(showing.frame) + ":";
            if (showing.kind == Kind::nothing) text += "~";
            // An index counts within pictures or within clips, depending on the kind, so the two
            // must not be mixed up.
            if (showing.kind == Kind::picture) text += pack_.pictures.at(showing.index).name;
            if (showing.kind == Kind::clip) text += pack_.clips.at(showing.index).name;
            if (showing.startFrame > 0) {
                text += (showing.plays ? ">" : "=") + std::to_string(showing.startFrame);
            }
        }
        return text;
    }

    // A property that keeps one value has no track, only an entry in the layer's pose, and asking
    // for it here throws.
    static const engine::Track& track(const engine::Layer& layer, engine::Property property) {
        const auto found = std::ranges::find(layer.tracks, property, &engine::Track::property);
        if (found == layer.tracks.end()) throw Error("no such track");
        return *found;
    }

    // Pointwise compares the lengths too, so a missing or extra sample fails even when the others
    // agree.
    static auto near(const std::vector<float>& values) {
        return testing::Pointwise(testing::FloatNear(0.01f), values);
    }

    // Must stay above folders_, whose initialiser reads its path; members are built in the order
    // of declaration.
    hosts::TemporaryFolder root_;
    const Folders folders_{root_.path() / "assets", root_.path() / "cache"};
    engine::Pack pack_;
};

}  // namespace baker
