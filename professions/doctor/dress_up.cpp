/*
 * Runs the dress-up as a chain of Vinka's clips. onEnter() runs once a frame and starts the
 * greeting, whose clips lead to afterVinkaDressMeUp(), where the buttons appear and the idle turns
 * begin. After that a garment, an idle turn or the done button shows a clip, and vinkaRoles() says
 * what follows it, mostly a return to kNormal. Showing kNormal is what counts as being free for a
 * reaction or an idle turn. The chain that onDone() starts ends by opening the next screen.
 */
#include "professions/doctor/dress_up.h"

#include "professions/doctor/passes.h"
#include "professions/doctor/sounds.h"

namespace doctor {
namespace {

using kit::Slot;

constexpr char kNormal[] = "VinkaDoctorNormal_Doctor";
constexpr char kPullTheCollar[] = "VinkaDoctorPullTheCollar_Doctor";
// The label inside the collar clip that its role jumps to at frame 23.
constexpr char kCollarPulled[] = "cont";

// Both names() and the constructor use this, so the names that are checked and the screen that is
// built come from the same lists.
kit::DressUpScreen::Setup setup() {
    return {
        .categories = {{Slot::dress, "Dress_Doctor"},
                       {Slot::top, "Top_Doctor"},
                       {Slot::bottom, "Bottom_Doctor"},
                       {Slot::socks, "Socks_Doctor"},
                       {Slot::shoes, "Shoes_Doctor"},
                       {Slot::hair, "Hair_Doctor"},
                       {Slot::cap, "Cap_Doctor"}},
        .start = {{Slot::top, "default"},
                  {Slot::bottom, "default"},
                  {Slot::hair, "default"},
                  {Slot::cap, "blank"},
                  {Slot::shoes, "blank"},
                  {Slot::socks, "blank"}},
        .buttonsAppear = SOUND_BUTTONS_APPEAR,
        .panelAppear = SOUND_SUBPANEL_APPEAR,
        .gentleThrow = false,
        .cameraButton = {.appearSound = SOUND_CAMERA_APPEAR, .awayFrames = 200},
        .camera = {.hidden = {"btnHome"},
                   .scale = 0.4f,
                   .sound = SOUND_CAMERA_EFFECT,
                   .shootsDuringFlash = true},
        .waysOut = {"btnHome"},
    };
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> KXDoctorProffession::names() {
    std::vector<kit::Need> rows = DressUpScreen::names(kSymbol, setup());
    kit::add(rows, kit::namesOf(vinkaRoles(), kit::Where::holder));
    kit::add(rows, RorirStunts::names(kSymbol));
    // The jump to this label sits inside a lambda in vinkaRoles(), where namesOf() cannot find it,
    // so it needs a row of its own.
    rows.push_back({kPullTheCollar, "", {kCollarPulled}});
    return rows;
}

KXDoctorProffession::KXDoctorProffession(DoctorDressup& root)
    : DressUpScreen(root, kSymbol, setup()), doctor_(root) {
    // Only the hues come over from the stored outfit, not the garments, so a new visit begins with
    // the start set in the colours last used.
    for (const kit::Category& category : strip.categories())
        outfit[category.slot].hue = root.outfit()[category.slot].hue;
    vinka.define(vinkaRoles(), *this);
    // kNormal has no row in vinkaRoles(), so no ending leads out of it: she rests there until some
    // method shows another clip.
    vinka.show(kNormal);
    onFrame([this] { onEnter(); });
}

kit::Roles<KXDoctorProffession> KXDoctorProffession::vinkaRoles() {
    using Self = KXDoctorProffession;
    const kit::Next rest = kit::next(kNormal);
    // The reaction for this clip starts SOUND_VINKA_SMILE along with it. Frame 12 has to silence
    // that before SOUND_WOW, so the hush stands first of the two cues there.
    const auto hushSmile = [](Self& self) { self.stopSound(SOUND_VINKA_SMILE); };
    // Each row gives a clip, its cues by frame, when it ends and what comes next. SayHi, for
    // example, counts two passes at frame 10 and then gives way to SayDressMeUp, which ends at
    // frame 78 in afterVinkaDressMeUp(). The last two rows lead out: LetsTreatDolly ends at frame
    // 46, then the laugh loops six times before createStep2().
    return {
        {"VinkaDoctorSayHi_Doctor",
         {},
         passes(10, 2, &Self::hiCnt_),
         kit::next("VinkaDoctorSayDressMeUp_Doctor")},
        {"VinkaDoctorSayDressMeUp_Doctor",
         {{6, SOUND_DRESS_ME_UP_QUICKLY}},
         78,
         &Self::afterVinkaDressMeUp},

        {"VinkaDoctorILookAwesome_Doctor", {}, 25, rest},
        {"VinkaDoctorAwesome_Doctor", {}, 11, rest},
        {"VinkaDoctorLookUp_Doctor", {}, 19, rest},
        {"VinkaDoctorTalking_Doctor", {}, 37, rest},
        {"VinkaDoctorLaugh_Doctor", {}, passes(5, 3, &Self::laughCnt_), rest},
        {"VinkaDoctorSayNo_Doctor", {}, passes(7, 3, &Self::noCnt_), rest},
        {"VinkaDoctorLookDown_Doctor", {}, 34, rest},
        {"VinkaDoctorWow_Doctor", {}, 15, rest},
        {"VinkaDoctorBlowKiss_Doctor", {{6, SOUND_KISS}}, 12, rest},
        {kPullTheCollar,
         {{23, [](Self& self) { self.vinka.clip()->gotoAndPlay(kCollarPulled); }}},
         33,
         rest},
        {"VinkaDoctorLookDownTapShoes_Doctor", {}, 26, rest},
        {"VinkaDoctorLookDownWow_Doctor", {{12, hushSmile}, {12, SOUND_WOW}}, 25, rest},
        {"VinkaDoctorLookDownSoNice_Doctor", {}, 25, rest},
        {"VinkaDoctorThankYou_Doctor", {}, 19, rest},

        {"VinkaDoctorKnock_Doctor", {{5, SOUND_KNOCK}, {11, SOUND_KNOCK}}, 14, rest},
        {"VinkaDoctorKnockHurryUp_Doctor",
         {{5, SOUND_KNOCK}, {11, SOUND_KNOCK}, {14, SOUND_HURRY_UP_HAVE_TO_TREAT_DOLLY}},
         49,
         rest},
        {"VinkaDoctorShock_Doctor", {}, passes(9, 4, &Self::shockCnt_), rest},
        {"VinkaDoctorSayNoRorir_Doctor", {}, passes(11, 3, &Self::sayNoCnt_), rest},

        {"VinkaDoctorLetsTreatDolly_Doctor", {}, 46, kit::next("VinkaEndLaugh_Doctor")},
        {"VinkaEndLaugh_Doctor",
         {{2, SOUND_VINKA_LAUGH, kit::When::firstPass}},
         kit::loop(7, 6, &Self::loopCntrV_),
         [](Self& self) { self.doctor_.createStep2(); }},
    };
}

void KXDoctorProffession::onEnter() {
    if (endGame) return;
    if (greeting_.tickOnce()) {
        vinka.show("VinkaDoctorSayHi_Doctor");
        playSound(SOUND_HI);
    }
    // The wait is ticked before the pose is looked at, so it runs on while she is busy. A turn
    // that falls due during another clip is dropped, not saved up.
    if (idle_.tick() && vinka.shows(kNormal)) callVinkaRorirExpressions();
    // idle_ is switched on at the end of the greeting, so the camera button's own wait does not
    // begin before that.
    if (idle_.on) cameraButton.tick();
}

void KXDoctorProffession::afterVinkaDressMeUp() {
    vinka.show(kNormal);
    appearBtns();
    idle_.on = true;
}

// Three of the turns belong to Rorir and two to Vinka. A new Idle value needs a case here and a
// place in the bag that vinkaWaitingExp_ is built from.
void KXDoctorProffession::callVinkaRorirExpressions() {
    switch (vinkaWaitingExp_.draw(random())) {
        case Idle::rorirJump: return rorir_.start(RorirStunts::Stunt::pullSheet);
        case Idle::rorirBark: return rorir_.start(RorirStunts::Stunt::bark);
        case Idle::pushTrolly: return rorir_.start(RorirStunts::Stunt::pushTrolley);
        case Idle::knock: return vinka.show("VinkaDoctorKnock_Doctor");
        case Idle::knockHurryUp: return vinka.show("VinkaDoctorKnockHurryUp_Doctor");
    }
}

void KXDoctorProffession::onClk(const kit::PointerEvent& event) {
    // The camera works even while the other controls are shut.
    if (!endGame && event.is("btnCamera")) return takePicture();
    DressUpScreen::onClk(event);
    // This has to follow the base call, so that what the press changed in outfit is what the root
    // remembers.
    doctor_.outfit() = outfit;
}

void KXDoctorProffession::onItem(const kit::Item& item) {
    // Starts the idle wait again, so that an idle turn does not come right on top of a garment.
    idle_.count = 0;
    outfit.wear(item);
    setDressup();
    // Such socks cut short whatever she is doing, so they get a reaction even in the middle of a
    // clip. Other garments are put on at once, but get none unless she is at rest.
    if (item.slot == Slot::socks && item.isVariant()) vinka.show(kNormal);
    if (!vinka.shows(kNormal)) return;
    // Clip and line are drawn as a pair, so they match. at() throws for a slot without a bag, so
    // each category in setup() needs one in reactionBags().
    const Reaction reaction = reactions_.at(item.slot).draw(random());
    vinka.show(reaction.clip);
    playSound(reaction.sound);
}

void KXDoctorProffession::onRandom() {
    if (!vinka.shows(kNormal)) vinka.show(kNormal);
    playSound(SOUND_CLICK);
    wearRandomOutfit();
}

void KXDoctorProffession::onReset() {
    playSound(SOUND_CLICK);
    wearStartOutfit();
    vinka.show(kNormal);
}

// Rorir is put to rest first; the clip shown next begins the chain that ends in createStep2().
void KXDoctorProffession::onDone() {
    rorir_.rest();
    vinka.show("VinkaDoctorLetsTreatDolly_Doctor");
    playSound(SOUND_LETS_TREAT_DOLLY);
    playSound(SOUND_CLICK);
}

void KXDoctorProffession::onSwap() {
    // A clip cut short keeps its count. Without this, a SayNoRorir stopped after two of its three
    // passes would end after a single pass the next time.
    sayNoCnt_ = shockCnt_ = 0;
    stopSound(SOUND_VINKA_LAUGH);
}

void KXDoctorProffession::dress(Clip& figure) {
    // A hue left from an earlier visit tints her everyday clothes, but never her own hair.
    kit::Outfit worn = outfit;
    // This changes the copy alone; outfit keeps the hue.
    if (worn[Slot::hair].label == "default") worn[Slot::hair].hue = 0;
    worn.dress(figure);
}

}  // namespace doctor
