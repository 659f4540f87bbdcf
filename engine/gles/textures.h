#pragma once

#include <stb/stb_rect_pack.h>

#include <array>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/gles/objects.h"
#include "engine/gles/outline.h"
#include "engine/pack.h"

namespace engine::gles {

// Part of a texture, in texels.
struct Region {
    const Texture* texture = nullptr;
    Rect area;
    float border = 0;  // texels around the area that sample as its edge does
};

// A picture as uploaded: where it lies, and where in it there is ink.
struct Uploaded {
    Region region;
    Outlines outlines;
};

// Uploads what is drawn, when it is first drawn. Pictures that appear together so come to share an
// atlas page, and with it a draw call.
class Textures {
public:
    const Uploaded& of(const Picture& picture);
    Region of(const std::shared_ptr<const Image>& image);
    bool has(const Picture& picture) const { return pictures_.contains(&picture); }

    // Must run before each drawing: a new image may have taken the address of a dead one.
    void dropDeadImages();
    void clear();
    size_t bytes() const;

private:
    static constexpr int kPageSide = 2048;
    static constexpr int kLargestShared = kPageSide * kPageSide / 6;  // texels
    // Each picture on a page is framed in copies of its edge, so that samples taken up to this far
    // outside it need not be kept within it.
    static constexpr int kBorder = 2;

    struct Page {
        Page() { stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide); }
        std::optional<Region> add(const Image& image);

        Texture texture{kPageSide, kPageSide};
        stbrp_context packer;
        std::array<stbrp_node, kPageSide> nodes;
    };
    struct Live {
        std::weak_ptr<const Image> image;
        std::unique_ptr<Texture> texture;
    };

    Region place(const Image& image);
    Image prepared(Image image) const;

    int largest_ = largestTexture();
    std::list<Page> pages_;
    std::vector<std::unique_ptr<Texture>> large_;
    std::unordered_map<const Picture*, Uploaded> pictures_;
    std::unordered_map<const Image*, Live> images_;
};

Region whole(const Texture& texture);

}  // namespace engine::gles
