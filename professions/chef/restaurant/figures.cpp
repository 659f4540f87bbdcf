/*
 * Plays the figures of the restaurant: it binds acts to the frames and ends of Vinka's and Zidiz's
 * clips, and changes their poses, the plate, the phone and the notepad. defineVinka() registers
 * the tables of vinkaRoles() and clipRoles(); from then on the end of one clip starts the next
 * step, such as talking, then writing, then rest. A swap of Vinka's figure first resets the props
 * around her, so a prop must be set after vinka.show(), not before.
 */
#include "professions/chef/restaurant/service.h"
#include "professions/chef/sounds.h"

namespace chef {
namespace {

constexpr char kResting[] = "VinkaChefNormalStep4_Chef";

}  // namespace

std::vector<kit::Need> Service::names(const std::string& screen) {
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(clipRoles(), kit::Where::timeline));
    rows.push_back({kResting, "", {2}});
    // The plate can be empty and so has seven labels, blank and six dishes; the bubbles have
    // twelve, six other wishes and the six dishes.
    std::vector<engine::Frame> plate{kNoDish};
    std::vector<engine::Frame> wishes{kWantsCard,     kWantsPhone,  kWantsSpoon,
                                      kWantsHerWater, kWantsNapkin, kWantsHisWater};
    for (int n = 1; n <= kDishes; ++n) {
        plate.push_back(dish(n));
        wishes.push_back(dish(n));
    }
    kit::add(rows, Bubble::names(screen, {kVinkasBubble, kZidizsBubble}, std::move(wishes)));
    // Each pose has his plate in front of him, in the clip that his label shows.
    // By its place: the rows that follow it may move it.
    const size_t poses = rows.size();
    rows.push_back({screen, kZidiz});
    for (const Pose& pose : {kSitting, kDrinking, kWiping, kEating, kSavouring, kPraising}) {
        rows[poses].frames.push_back(pose.label);
        rows.push_back({.clip = screen,
                        .child = std::string(kZidiz) + "." + kPlate,
                        .frames = plate,
                        .sentTo = {pose.label}});
    }
    kit::add(rows, kit::childrenOf(screen, {{kCardMachine, {kSwiping}},
                                            {kNotepad, {}, 1, true},
                                            {kPhone, {kPhoneLifted, kPhoneRests, kPhoneRings}},
                                            {kTablePart, {}, 1, true}}));
    // The receiver that shakes is there only while the phone rings.
    rows.push_back({.clip = screen,
                    .child = std::string(kPhone) + "." + kReceiver,
                    .frames = {2},
                    .sentTo = {kPhoneRings}});
    return rows;
}

void Service::defineVinka(const kit::Outfit& outfit) {
    // A clip may be cut short before its own end act, so whatever it left behind is undone here:
    // its sounds stop, and phone, notepad and bubble go back.
    vinka.beforeSwap = [this] {
        screen_.stopSound(SOUND_WATER_DRINK);
        screen_.stopSound(SOUND_WRITING);
        screen_.clip(kPhone).gotoAndStop(kPhoneRests);
        showNotepad(true);
        bubbleV_.setVisible(true);
        // Her looping clips share this counter and, unlike Zidiz's, don't reset it themselves; a
        // loop cut short would leave its passes to the next one.
        animCnt_ = 0;
    };
    vinka.afterSwap = [&outfit](kit::Clip& figure) { outfit.dress(figure); };

    vinka.define(vinkaRoles(), *this);
    kit::direct(screen_, clipRoles(), *this);
}

kit::Roles<Service> Service::vinkaRoles() {
    const auto passes = [](int frame, int count) {
        return kit::loop(frame, count, &Service::animCnt_);
    };
    const auto rest = &Service::vinkaNormal;
    const auto hangUp = [](Service& self) {
        self.screen_.stopSound(SOUND_PHONE_RING);
        self.write();
    };
    const auto thanked = [](Service& self) {
        self.refreshPlate();
        self.vinkaNormal();
        self.zidizRandomActivity();
    };
    // clang-format off
    return {
        {"VinkaChefTalkingPhone_Chef",   {},                       passes(17, 3).from("cont"), hangUp},
        {"VinkaChefWriting_Chef",        {},                       passes(7, 5).runningOn(),   rest},
        {"VinkaChefSwipCard_Chef",       {},                       17,                         rest},
        {"VinkaChefDrinkWater_Chef",     {{7, SOUND_WATER_DRINK}}, passes(16, 3).runningOn(),  &Service::vinkaDrinkDone},
        {"VinkaChefSayThankUStep3_Chef", {{2, SOUND_THANK_YOU}},   19,                         thanked},
    };
    // clang-format on
}

// Zidiz's, and the receiver's.
kit::Roles<Service> Service::clipRoles() {
    using Act = std::function<void(Service&)>;
    // The check is made when the clip reaches the act, not when the table is built. Without it, a
    // praise that ends after close() would replace Vinka's last laugh with her thanks.
    const auto whileOpen = [](Act act) -> Act {
        return [act](Service& self) {
            if (!self.closed_) act(self);
        };
    };
    const auto say = [&](kit::SoundId id) {
        return whileOpen([id](Service& self) { self.screen_.playSound(id); });
    };
    const Act wiped = whileOpen([](Service& self) {
        self.poseZidiz(kSitting.label);
        self.callRandomActivity();
    });
    const Act drunk = whileOpen([wiped](Service& self) {
        self.screen_.stopSound(SOUND_WATER_DRINK);
        wiped(self);
    });
    const Act eaten = whileOpen([](Service& self) { self.zidizRandomDialogue(); });
    const Act savoured = whileOpen([](Service& self) {
        self.poseZidiz(kSitting.label);
        self.zidizRandomActivity();
    });
    // beforeSwap shows her bubble again, so it is hidden after the swap. Zidiz's next wish comes
    // from thanked, at the end of her clip.
    const Act praised = whileOpen([](Service& self) {
        self.vinka.show("VinkaChefSayThankUStep3_Chef");
        self.bubbleV_.setVisible(false);
        self.poseZidiz(kSitting.label);
    });
    const auto thrice = [](int frame) {
        return kit::loop(frame, 3, &Service::foodEatCnt_).resetting();
    };
    // clang-format off
    return {
        {kDrinking.clip,  {{2, say(SOUND_WATER_DRINK)}},          thrice(7).from(3),      drunk},
        {kEating.clip,    {},                                     thrice(30).runningOn(), eaten},
        {kWiping.clip,    {},                                     22,                     wiped},
        {kSavouring.clip, {{4, say(SOUND_ZIDIZ_SLURP)}},          30,                     savoured},
        {kPraising.clip,  {{3, say(SOUND_ZIDIZ_U_R_GREAT_CHEF)}}, 35,                     praised},
        {"RingingReceiver", {}, kit::loop(4, 5, &Service::ringCnt_).resetting()},
    };
    // clang-format on
}

// His bubble is hidden for just as long as he speaks.
void Service::poseZidiz(std::string_view label) {
    // A pose that is already showing plays on, and its plate is left as it is; callers that need
    // the new dish there use refreshPlate().
    if (zidizIs(label)) return;
    zidiz_.gotoAndStop(label);
    // plate() looks inside the current pose, so the pose must change first.
    plate().gotoAndStop(selectedFood_);
    bubbleK_.setVisible(!zidizIs(kSavouring.label) && !zidizIs(kPraising.label));
    // His praise starts on frame 3 of its clip, so stopping the sound here doesn't cut off the
    // praise that this pose begins.
    screen_.stopSound(SOUND_ZIDIZ_U_R_GREAT_CHEF);
}

void Service::refreshPlate() {
    // selectedFood_ is set when a dish is picked up, so until it is put down the plate must keep
    // the old one.
    if (!carrier_.carried()) plate().gotoAndStop(selectedFood_);
}

void Service::showNotepad(bool shown) {
    screen_.child(kNotepad).visible = screen_.child(kTablePart).visible = shown;
}

void Service::ringPhone() {
    // The label comes first, since the receiver looked up below exists only under it.
    screen_.clip(kPhone).gotoAndStop(kPhoneRings);
    screen_.playSound(SOUND_PHONE_RING);
    screen_.clip(kPhone).clip(kReceiver).gotoAndPlay(2);
}

void Service::write() {
    // The swap comes first: done later, beforeSwap would stop the writing sound and show the
    // notepad again.
    vinka.show("VinkaChefWriting_Chef");
    screen_.playSound(SOUND_WRITING);
    showNotepad(false);
}

void Service::vinkaNormal() {
    vinka.show(kResting);
}

void Service::vinkaDrinkDone() {
    // Cleared before Zidiz gets his turn; otherwise zidizRandomActivity() would find her still
    // thirsty and put him off again.
    vinkaIsThirsty_ = false;
    if (std::exchange(zidizWaitsForHer_, false)) zidizRandomActivity();
    vinkaNormal();
}

void Service::zidizRandomDialogue() {
    restartIdle();
    poseZidiz(zidizLines_.draw(screen_.random()));
}

}  // namespace chef
