/*
 * Throws a ring of pictures out from this object and animates them frame by frame without tweens.
 * Start creates the images and keeps a reference to each; Update works out every position afresh
 * from elapsed_, so no error builds up from frame to frame. The images are siblings of this
 * object, not children, so Clear has to destroy them itself: when time is up, on a new Start and
 * in OnDestroy.
 */
#include "ui/celebration_burst.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_factory.hpp"

namespace {

// Fast out, slow in: the pieces leap away and drift to a stop.
float EaseOut(float t) {
    // Halfway through the time, 1 - 0.5 cubed = 0.875 of the way is already covered.
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

}  // namespace

void CelebrationBurst::Start() {
    Clear();
    elapsed_ = 0;
    origin_ = gameObject().position();
    platform::GameObject* parent = gameObject().parent();
    if (pieces.empty() || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        // Dividing by count, not count - 1, keeps the last piece off the first: 14 pieces stand
        // about 25.7 degrees apart.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        platform::Image* image = platform::ui::CreateImage(
            world(), parent, "CelebrationPiece" + std::to_string(i),
            pieces[static_cast<std::size_t>(i) % pieces.size()], {pieceSize, pieceSize});
        image->raycastTarget = false;
        image->gameObject().SetPosition(origin_);
        // Every other piece flies two thirds as far, so the burst reads as a cloud, not a ring.
        pieces_.push_back({image,
                           {std::cos(angle), std::sin(angle), 0},
                           distance * (i % 2 == 0 ? 1.0f : 0.66f),
                           (i % 2 == 0 ? 1 : -1) * 240.0f});
    }
}

void CelebrationBurst::Update() {
    if (pieces_.empty()) return;
    elapsed_ += world().time().deltaTime;
    // A duration of 0 or less counts as finished, which avoids the division and clears the pieces
    // at the first Update.
    const float t = seconds > 0 ? std::min(1.0f, elapsed_ / seconds) : 1;
    if (t >= 1) {
        Clear();
        return;
    }
    const float out = EaseOut(t);
    // A little gravity once the leap is spent; the last 40 % fades.
    const float fall = 0.35f * distance * t * t;
    // Falls from 1 at t = 0.6 to 0 at t = 1; at t = 0.8 it is 0.5.
    const float alpha = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
    for (Piece& piece : pieces_) {
        platform::Image* image = piece.image.get();
        // An image can be destroyed before the burst ends, for instance along with the parent; its
        // entry stays in the list and is skipped.
        if (!image) continue;
        platform::GameObject& object = image->gameObject();
        object.SetPosition({origin_.x + piece.direction.x * piece.reach * out,
                            origin_.y + piece.direction.y * piece.reach * out - fall, origin_.z});
        object.SetLocalRotation(piece.spin * elapsed_);
        // Grows from 0.6 to full size within the first quarter of the time.
        const float grow = 0.6f + 0.4f * std::min(1.0f, t * 4);
        object.SetLocalScale({grow, grow, 1});
        image->color.a = alpha;
    }
}

void CelebrationBurst::OnDestroy() {
    Clear();
}

int CelebrationBurst::PiecesInTheAir() const {
    return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(),
                                          [](const Piece& piece) { return bool(piece.image); }));
}

void CelebrationBurst::Clear() {
    for (Piece& piece : pieces_)
        if (platform::Image* image = piece.image.get()) world().Destroy(&image->gameObject());
    pieces_.clear();
}
