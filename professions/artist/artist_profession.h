#pragma once

#include "kit/dress_up_screen.h"
#include "kit/wait.h"
#include "professions/artist/artist_dressup.h"

namespace artist {

// The dress-up. At Done the dog runs in, and the two set off for the beach.
class ArtistProfession : public kit::DressUpScreen {
public:
    static constexpr char kSymbol[] = "ArtistProfession";

    static std::vector<kit::Need> names();

    explicit ArtistProfession(ArtistDressup& root);

private:
    static kit::Roles<ArtistProfession> vinkaRoles();
    static kit::Roles<ArtistProfession> dogRoles();
    void onEnter();
    void endTheGame();

    void onSwap() override;
    void onItem(const kit::Item& item) override;
    void onRandom() override;
    void onReset() override;
    void onDone() override;

    ArtistDressup& artist_;
    kit::CharacterHolder dog_;
    kit::Wait greeting_{20, true};
    kit::Wait idle_{100};
    size_t idlesShown_ = 0;
    int loopCntrV_ = 0;
};

}  // namespace artist
