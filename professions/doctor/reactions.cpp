/*
 * Pairs Vinka's clips with the lines she says to them and sorts them into one bag for each garment
 * slot. The dress-up screen draws from the bag of the slot that was just changed, then shows the
 * clip and plays the sound together.
 */
#include "professions/doctor/reactions.h"

#include "professions/doctor/sounds.h"

namespace doctor {
namespace {

constexpr Reaction kLookAwesome{"VinkaDoctorILookAwesome_Doctor", SOUND_I_LOOK_PRETTY};
constexpr Reaction kLaugh{"VinkaDoctorLaugh_Doctor", SOUND_VINKA_LAUGH};
constexpr Reaction kSayNo{"VinkaDoctorSayNo_Doctor", SOUND_NO};
constexpr Reaction kLookDown{"VinkaDoctorLookDown_Doctor", SOUND_VINKA_SMILE};
constexpr Reaction kWow{"VinkaDoctorWow_Doctor", SOUND_WOW};
// Has no sound of its own, because the clip's role plays SOUND_KISS at frame 6.
constexpr Reaction kBlowKiss{"VinkaDoctorBlowKiss_Doctor", {}};

// One talking clip serves for any line that has no clip of its own.
Reaction say(kit::SoundId line) {
    return {"VinkaDoctorTalking_Doctor", line};
}

// The later ones join in once the first have all been drawn. For a dress, three reactions and the
// two shared ones make five to start with; kWow and kSayNo bring the full bag to seven.
kit::NoRepeatBag<Reaction> bag(std::vector<Reaction> first, std::vector<Reaction> later = {}) {
    // The shared pair goes in before `first` is copied into `later`, so the full bag holds it too.
    first.insert(first.end(), {kLookAwesome, kLaugh});
    later.insert(later.end(), first.begin(), first.end());
    later.push_back(kSayNo);
    kit::NoRepeatBag<Reaction> reactions(later);
    reactions.startWith(first);
    return reactions;
}

}  // namespace

std::map<kit::Slot, kit::NoRepeatBag<Reaction>> reactionBags() {
    using kit::Slot;
    // Each slot the strip offers needs an entry, since the screen looks it up with at().
    return {
        {Slot::hair, bag({{"VinkaDoctorLookUp_Doctor", SOUND_HA_HA},
                          {"VinkaDoctorAwesome_Doctor", SOUND_AWESOME},
                          say(SOUND_NICE_HAIRSTYLE)})},
        {Slot::top, bag({kLookDown, kWow, say(SOUND_GOOD_CHOICE), say(SOUND_I_LOVED_IT)})},
        {Slot::bottom,
         bag({kLookDown, kBlowKiss, say(SOUND_IT_LOOKS_SO_NICE), say(SOUND_GOOD_CHOICE)})},
        {Slot::dress, bag({{"VinkaDoctorPullTheCollar_Doctor", SOUND_HA_HA},
                           say(SOUND_TRY_ANOTHER_ONE),
                           say(SOUND_ITS_BEAUTIFUL)},
                          {kWow})},
        {Slot::shoes, bag({{"VinkaDoctorLookDownTapShoes_Doctor", SOUND_VINKA_LAUGH},
                           {"VinkaDoctorLookDownSoNice_Doctor", SOUND_SO_NICE},
                           say(SOUND_THEY_ARE_SO_PRETTY)},
                          {{"VinkaDoctorLookDownWow_Doctor", SOUND_VINKA_SMILE}})},
        {Slot::cap, bag({kBlowKiss,
                         say(SOUND_YOU_HAVE_GOOD_CHOICE),
                         {"VinkaDoctorLookUp_Doctor", SOUND_VINKA_LAUGH}})},
        {Slot::socks, bag({{"VinkaDoctorThankYou_Doctor", SOUND_THANK_YOU},
                           say(SOUND_TRY_ANOTHER_ONE),
                           kLookDown})},
    };
}

}  // namespace doctor
