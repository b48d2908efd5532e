/*
 * Adds the reward and the one-more-video offer to the pretend video. The end of the first video
 * pays and asks the play-again controller; an allowing answer puts two buttons over the end card,
 * and accepting replays the video in the same view. The flag again_ travels with each report, so
 * it decides which of the ad's listeners hears about the step.
 */
#include "platform/sdk/ads/demo/demo_reward_video_view.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/sdk/ads/demo/demo_ad_button.hpp"
#include "platform/sdk/ads/demo/demo_ad_painter.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/sdk/ads/reward_video_ad.hpp"

namespace platform {

DemoRewardVideoView::DemoRewardVideoView(std::shared_ptr<RewardVideoAd> ad)
    : DemoVideoView(*ad), ad_(std::move(ad)) {}

bool DemoRewardVideoView::FailsHalfway() const {
    return ad_->script().rewardVideoError;
}

// A scripted early close applies to the first video only; a repeat is left to run.
bool DemoRewardVideoView::ClosesHalfway() const {
    return ad_->script().closeBeforeReward && !again_;
}

void DemoRewardVideoView::VideoFailed() {
    ad_->ReportVideoError(again_);
}

void DemoRewardVideoView::VideoEnded() {
    ad_->ReportComplete(again_);
    // With rewardReports at 2 the listener is paid twice for one video; at 0 it gets the
    // completion and no reward.
    for (int i = 0; i < ad_->script().rewardReports; ++i)
        ad_->ReportReward(again_, ad_->script().rewardVerified);
    // The repeat never leads to a further offer.
    if (again_ || ad_->script().playAgain == DemoPlayAgain::Off) return;
    // The controller answers on the main thread, a frame or more later; this view may be
    // gone by then.
    Ref<DemoRewardVideoView> self(this);
    ad_->AskPlayAgain(1, [self](const PlayAgainAnswer& answer) {
        if (DemoRewardVideoView* view = self.get()) view->ShowOffer(answer);
    });
}

void DemoRewardVideoView::CloseTapped(Phase phase) {
    if (phase == Phase::Playing) ad_->ReportSkip(again_);
    // After an accepted offer both listeners are owed a close, the repeat's first and then the
    // first video's.
    if (again_) ad_->ReportClose(true);
    ad_->ReportClose(false);
}

void DemoRewardVideoView::CallToActionTapped() {
    ad_->ReportBarClick(again_);
}

std::string DemoRewardVideoView::EndMessage() const {
    if (phase() == Phase::Failed) return Say({"The video could not be played", "视频无法播放"});
    return again_ ? Say({"Bonus video watched", "额外的视频看完了"})
                  : Say({"Reward earned!", "奖励到手！"});
}

void DemoRewardVideoView::ShowOffer(const PlayAgainAnswer& answer) {
    // An answer can come late or more than once, so one that finds the view closing, the repeat
    // begun or an offer already up is dropped.
    if (closing() || again_ || offer_ || !answer.playAgainAllowed) return;
    offer_ = answer;
    offerSeconds_ = 0;
    DemoAdButton* accept =
        AddButton("DemoAdPlayAgainAccept",
                  Say({"Watch one more: ", "再看一个："}) + answer.rewardCount + answer.rewardName,
                  {540, 1180}, {760, 120}, Color::Hex(0x2a9d8f));
    accept->onClick.AddListener(this, [this] { AnswerOffer(true); });
    DemoAdButton* decline = AddButton("DemoAdPlayAgainDecline", Say({"No, thanks", "不用了"}),
                                      {540, 1030}, {420, 96}, Color::Hex(0x8d99ae));
    decline->onClick.AddListener(this, [this] { AnswerOffer(false); });
    accept_ = accept;
    decline_ = decline;
}

void DemoRewardVideoView::AnswerOffer(bool accept) {
    if (!offer_) return;
    // Clearing the offer first makes any further answer, by tap or by timer, return at the check
    // above.
    offer_.reset();
    for (const Ref<DemoAdButton>& button : {accept_, decline_})
        if (DemoAdButton* b = button.get()) world().Destroy(&b->gameObject());
    if (!accept) return;
    // Set before the video restarts, because the hooks read it to choose the listener.
    again_ = true;
    Restart();
    ad_->ReportShow(true);
}

void DemoRewardVideoView::Update() {
    DemoVideoView::Update();
    if (closing() || !offer_) return;
    const DemoPlayAgain mode = ad_->script().playAgain;
    // In other modes the offer stays up until the viewer taps a button or closes the ad.
    if (mode != DemoPlayAgain::Accept && mode != DemoPlayAgain::Decline) return;
    offerSeconds_ += FrameSeconds();
    if (offerSeconds_ >= ad_->script().autoAnswerSeconds)
        AnswerOffer(mode == DemoPlayAgain::Accept);
}

void DemoRewardVideoView::Draw(DrawList& list) {
    DemoVideoView::Draw(list);
    // The panel lies over the end card that the base has just drawn.
    if (!offer_) return;
    DemoAdPainter::Box(list, {150, 960, 780, 380}, Color::Hex(0xe9f5f2), 40, Color::Hex(0x2a9d8f),
                       4);
    DemoAdPainter::Label(list, {150, 1250, 780, 70}, Say({"One more video?", "再看一个视频？"}), 44,
                         Color::Hex(0x1d1d1d), true);
}

}  // namespace platform
