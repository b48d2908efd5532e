/*
 * Describes the level behaviours and their helper components to platform::Registry, pairing string
 * names with C++ types, data members and member functions so that template data can refer to them
 * by name. RegisterLevelComponents does this in one straight run: LevelBase first, then the
 * levels, then the smaller components used beside them. Base links a type to the parent whose
 * registered names it shares, which is why common entries stand once, on the parent. The compiler
 * checks the member pointers but not the strings, so a renamed member breaks the build here while
 * a changed string does not.
 */
#include "levels/level_components.hpp"

#include "levels/bedtime_check.hpp"
#include "levels/brief_picture.hpp"
#include "levels/closing_page_cheer.hpp"
#include "levels/cord.hpp"
#include "levels/dial_settle.hpp"
#include "levels/drag_distance.hpp"
#include "levels/drag_item.hpp"
#include "levels/drag_item_lv1.hpp"
#include "levels/drag_item_lv5.hpp"
#include "levels/drag_tease.hpp"
#include "levels/gone_when_passed.hpp"
#include "levels/keep_in_box.hpp"
#include "levels/level1.hpp"
#include "levels/level10.hpp"
#include "levels/level11.hpp"
#include "levels/level12.hpp"
#include "levels/level13.hpp"
#include "levels/level14.hpp"
#include "levels/level15.hpp"
#include "levels/level16.hpp"
#include "levels/level17.hpp"
#include "levels/level18.hpp"
#include "levels/level19.hpp"
#include "levels/level2.hpp"
#include "levels/level20.hpp"
#include "levels/level21.hpp"
#include "levels/level22.hpp"
#include "levels/level23.hpp"
#include "levels/level24.hpp"
#include "levels/level25.hpp"
#include "levels/level26.hpp"
#include "levels/level27.hpp"
#include "levels/level28.hpp"
#include "levels/level29.hpp"
#include "levels/level3.hpp"
#include "levels/level30.hpp"
#include "levels/level4.hpp"
#include "levels/level5.hpp"
#include "levels/level6.hpp"
#include "levels/level7.hpp"
#include "levels/level8.hpp"
#include "levels/level9.hpp"
#include "levels/level_base.hpp"
#include "levels/level_continue.hpp"
#include "levels/mark_touched_part.hpp"
#include "levels/meow_on_tap.hpp"
#include "levels/missed_countdown_badge.hpp"
#include "levels/open_by_spreading.hpp"
#include "levels/park_beyond_screen_edge.hpp"
#include "levels/phone_turn_tease.hpp"
#include "levels/pose_sequence.hpp"
#include "levels/riddle_tally.hpp"
#include "levels/second_phone_cue.hpp"
#include "levels/shake_countdown.hpp"
#include "levels/shake_counter.hpp"
#include "levels/show_in_turn.hpp"
#include "levels/skip_button_tease.hpp"
#include "levels/sprite_cycle.hpp"
#include "levels/stand_in.hpp"
#include "levels/tap_run_cue.hpp"
#include "levels/target_item.hpp"
#include "levels/tip_back_nudge.hpp"
#include "levels/title_tug.hpp"
#include "levels/when_passed.hpp"
#include "platform/data/registry.hpp"
#include "platform/touch/dial.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/touch/revert_motion.hpp"
#include "platform/touch/tap_sequence.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"

using platform::Registry;

// Has no condition or early return, so one call registers the whole set. A parent that is
// registered here comes before its children: LevelBase before the levels, ShakeCountdown before
// Level22 and Level23, DragItem before DragItemLv1 and DragItemLv5. Placing a new entry below its
// parent keeps that order.
void RegisterLevelComponents() {
    // These three methods are virtual, so a call through the base pointer runs the level's
    // override: CheckWinCondition on a Level4 object reaches Level4::CheckWinCondition, which
    // tests for 5. That is why the levels below do not list the check again. The private isPassed
    // has no entry, which leaves OnCorrectAnswer as the one place that sets it.
    Registry::Component<LevelBase>("LevelBase")
        .Method("CheckWinCondition", &LevelBase::CheckWinCondition)
        .Method("OnCorrectAnswer", &LevelBase::OnCorrectAnswer)
        .Method("OnWrongAnswer", &LevelBase::OnWrongAnswer);
    // Adds no names of its own; the Base link gives it the three verdict methods.
    Registry::Component<LevelContinue>("LevelContinue").Base<LevelBase>();
    // SwitchTitle needs an entry here because LevelBase declares no such method; the same holds
    // for the other levels that list one.
    Registry::Component<Level1>("Level1")
        .Base<LevelBase>()
        .Field("titleCN", &Level1::titleCN)
        .Field("titleEN", &Level1::titleEN)
        .Field("dragItems", &Level1::dragItems)
        .Method("SwitchTitle", &Level1::SwitchTitle);
    Registry::Component<Level2>("Level2").Base<LevelBase>().Field("wolf", &Level2::wolf);
    // Without a stepper the check does nothing, so the template has to fill this field. The
    // expected value 2 is a compile-time constant and not a field, so data cannot change it.
    Registry::Component<Level3>("Level3").Base<LevelBase>().Field("stepper", &Level3::stepper);
    Registry::Component<Level4>("Level4").Base<LevelBase>().Field("stepper", &Level4::stepper);
    // Correct is a plain method of Level5 and not a virtual of LevelBase, so it needs its own
    // entry. The inherited CheckWinCondition leads to the wrong answer at the stepper, which makes
    // Correct the name to bind for passing.
    Registry::Component<Level5>("Level5")
        .Base<LevelBase>()
        .Field("stepper", &Level5::stepper)
        .Method("Correct", &Level5::Correct);
    // localization is public but has no entry, because Awake assigns it and would overwrite a
    // value set earlier. The two titles do need entries: SwitchTitle skips an empty one without
    // logging, so a forgotten title simply does not appear.
    Registry::Component<Level6>("Level6")
        .Base<LevelBase>()
        .Field("titleCN", &Level6::titleCN)
        .Field("titleEN", &Level6::titleEN)
        .Method("SwitchTitle", &Level6::SwitchTitle)
        .Method("Correct", &Level6::Correct)
        .Method("Wrong", &Level6::Wrong);
    // No field is needed: the settings button comes from UIManager when the level is created, so
    // the template supplies just the calls to the two verdict methods.
    Registry::Component<Level7>("Level7")
        .Base<LevelBase>()
        .Method("Correct", &Level7::Correct)
        .Method("Wrong", &Level7::Wrong);
    // Of Level8's public data members, the two language objects are the ones registered. dragMover
    // and localization are looked up at run time, isShaked and the two acceleration vectors are
    // running state, and shakeThreshold gets no name here, so this list offers data no way to
    // change its default of 2.0.
    Registry::Component<Level8>("Level8")
        .Base<LevelBase>()
        .Field("Obj_CN", &Level8::Obj_CN)
        .Field("Obj_EN", &Level8::Obj_EN)
        .Method("SwitchObj", &Level8::SwitchObj)
        .Method("Correct", &Level8::Correct)
        .Method("Wrong", &Level8::Wrong);
    // With an empty dial the inherited check logs an error and returns, so turning the hourglass
    // counts only once this field is set. Correct takes its target from the caller and does not
    // look at the dial.
    Registry::Component<Level9>("Level9")
        .Base<LevelBase>()
        .Field("dial", &Level9::dial)
        .Method("Correct", &Level9::Correct);
    Registry::Component<Level10>("Level10")
        .Base<LevelBase>()
        .Field("bedMan", &Level10::bedMan)
        .Method("Correct", &Level10::Correct);
    // The same five names as on Level6, bound to Level11's own members. A name belongs to the type
    // it is registered on, so the two lists do not clash.
    Registry::Component<Level11>("Level11")
        .Base<LevelBase>()
        .Field("titleCN", &Level11::titleCN)
        .Field("titleEN", &Level11::titleEN)
        .Method("SwitchTitle", &Level11::SwitchTitle)
        .Method("Correct", &Level11::Correct)
        .Method("Wrong", &Level11::Wrong);
    Registry::Component<Level12>("Level12").Base<LevelBase>().Field("stepper", &Level12::stepper);
    Registry::Component<Level13>("Level13")
        .Base<LevelBase>()
        .Field("bottle", &Level13::bottle)
        .Field("sprite", &Level13::sprite)
        .Method("Correct", &Level13::Correct);
    Registry::Component<Level14>("Level14")
        .Base<LevelBase>()
        .Field("target", &Level14::target)
        .Field("sprite", &Level14::sprite)
        .Method("Correct", &Level14::Correct);
    Registry::Component<Level15>("Level15")
        .Base<LevelBase>()
        .Field("airplane", &Level15::airplane)
        .Method("Correct", &Level15::Correct);
    Registry::Component<Level16>("Level16").Base<LevelBase>().Field("target", &Level16::target);
    Registry::Component<Level17>("Level17").Base<LevelBase>().Field("stepper", &Level17::stepper);
    // The field close and the method Close differ only in the case of the first letter: the first
    // names a data member, the second a function, so a binding that makes a call needs the
    // capital.
    Registry::Component<Level18>("Level18")
        .Base<LevelBase>()
        .Field("target", &Level18::target)
        .Field("car", &Level18::car)
        .Field("oepn", &Level18::oepn)
        .Field("close", &Level18::close)
        .Field("tapSequence", &Level18::tapSequence)
        .Method("TapCount", &Level18::TapCount)
        .Method("Open", &Level18::Open)
        .Method("Close", &Level18::Close);
    // isOccupied is a method on this type, while TargetItem at the end of the list registers a
    // field named "IsOccupied". They are separate entries on separate types.
    Registry::Component<Level19>("Level19")
        .Base<LevelBase>()
        .Field("target", &Level19::target)
        .Field("flower", &Level19::flower)
        .Field("open", &Level19::open)
        .Field("moon", &Level19::moon)
        .Method("isOccupied", &Level19::isOccupied)
        .Method("Pass", &Level19::Pass);
    // Takes no object from the template: Correct is its one entry beyond those of LevelBase.
    Registry::Component<Level20>("Level20").Base<LevelBase>().Method("Correct", &Level20::Correct);
    Registry::Component<Level21>("Level21")
        .Base<LevelBase>()
        .Field("stepper", &Level21::stepper)
        .Method("OnDrag", &Level21::OnDrag);
    // Both a child of LevelBase and the parent of Level22 and Level23. Its fields and methods are
    // listed once here for the two of them, so a change to this list affects both levels.
    Registry::Component<ShakeCountdown>("ShakeCountdown")
        .Base<LevelBase>()
        .Field("countdownText", &ShakeCountdown::countdownText)
        .Field("phone", &ShakeCountdown::phone)
        .Field("extraphone", &ShakeCountdown::extraphone)
        .Method("StartCountdown", &ShakeCountdown::StartCountdown)
        .Method("OnTap", &ShakeCountdown::OnTap)
        .Method("Correct", &ShakeCountdown::Correct)
        .Method("Wrong", &ShakeCountdown::Wrong);
    Registry::Component<Level22>("Level22").Base<ShakeCountdown>();
    // Linked to ShakeCountdown, as Level22 is, and not straight to LevelBase: a direct link would
    // leave out StartCountdown, OnTap and the countdown fields. OnNumberTap is the one name it has
    // beyond Level22.
    Registry::Component<Level23>("Level23").Base<ShakeCountdown>().Method("OnNumberTap",
                                                                          &Level23::OnNumberTap);
    Registry::Component<Level24>("Level24").Base<LevelBase>();
    Registry::Component<Level25>("Level25")
        .Base<LevelBase>()
        .Field("ship", &Level25::ship)
        .Method("isHoldOn", &Level25::isHoldOn);
    Registry::Component<Level26>("Level26").Base<LevelBase>();
    // Three separate method names, so a binding chooses the case by the name it calls.
    Registry::Component<Level27>("Level27")
        .Base<LevelBase>()
        .Field("animator", &Level27::animator)
        .Method("isHeldValue1", &Level27::isHeldValue1)
        .Method("isHeldValue2", &Level27::isHeldValue2)
        .Method("isHeldValue3", &Level27::isHeldValue3);
    Registry::Component<Level28>("Level28")
        .Base<LevelBase>()
        .Field("target", &Level28::target)
        .Field("girl", &Level28::girl)
        .Field("boy", &Level28::boy)
        .Field("girlSprite", &Level28::girlSprite)
        .Field("boySprite", &Level28::boySprite);
    // The same five fields as Level28, plus StartPlay, which the level's own hold detector also
    // calls. skipButton is public but has no entry because Awake takes it from UIManager, and the
    // 1.5 second hold is a compile-time constant, so neither is set from data.
    Registry::Component<Level29>("Level29")
        .Base<LevelBase>()
        .Field("target", &Level29::target)
        .Field("girl", &Level29::girl)
        .Field("boy", &Level29::boy)
        .Field("girlSprite", &Level29::girlSprite)
        .Field("boySprite", &Level29::boySprite)
        .Method("StartPlay", &Level29::StartPlay);
    // Level30's check has an empty body, so binding CheckWinCondition has no effect. Its template
    // has to call OnCorrectAnswer and OnWrongAnswer, which come through the Base link.
    Registry::Component<Level30>("Level30").Base<LevelBase>();

    // The components from here on do not name LevelBase as their base, so the verdict methods are
    // not among their names; several have a level field instead, as this one does. onBright,
    // onStillBright and onDark are data members and go in as fields, while the three methods are
    // the names that others can call.
    Registry::Component<BedtimeCheck>("BedtimeCheck")
        .Field("level", &BedtimeCheck::level)
        .Field("lamp", &BedtimeCheck::lamp)
        .Field("curtains", &BedtimeCheck::curtains)
        .Field("onBright", &BedtimeCheck::onBright)
        .Field("onStillBright", &BedtimeCheck::onStillBright)
        .Field("onDark", &BedtimeCheck::onDark)
        .Method("LampSwitched", &BedtimeCheck::LampSwitched)
        .Method("CurtainsSwitched", &BedtimeCheck::CurtainsSwitched)
        .Method("SightReturned", &BedtimeCheck::SightReturned);
    Registry::Component<BriefPicture>("BriefPicture")
        .Field("sprite", &BriefPicture::sprite)
        .Field("over", &BriefPicture::over)
        .Field("seconds", &BriefPicture::seconds)
        .Method("Show", &BriefPicture::Show);
    // Fields only: data can set up a RiddleTally, but there is no method name for a binding to
    // call.
    Registry::Component<RiddleTally>("RiddleTally")
        .Field("allSolvedKey", &RiddleTally::allSolvedKey)
        .Field("someLeftKey", &RiddleTally::someLeftKey)
        .Field("countsTheLevelOnScreen", &RiddleTally::countsTheLevelOnScreen);
    Registry::Component<ClosingPageCheer>("ClosingPageCheer")
        .Field("burst", &ClosingPageCheer::burst)
        .Method("Cheer", &ClosingPageCheer::Cheer)
        .Method("OpenLevelSelect", &ClosingPageCheer::OpenLevelSelect);
    Registry::Component<DragDistance>("DragDistance").Field("onDragged", &DragDistance::onDragged);
    // TouchTarget is a platform class that this function links to but does not register.
    // DragDistance above has an onDragged field too, without that base, so the two are not
    // interchangeable as touch targets.
    Registry::Component<DragTease>("DragTease")
        .Base<platform::TouchTarget>()
        .Field("distance", &DragTease::distance)
        .Field("onDragged", &DragTease::onDragged);
    Registry::Component<MarkTouchedPart>("MarkTouchedPart")
        .Base<platform::TouchTarget>()
        .Field("level", &MarkTouchedPart::level)
        .Field("parts", &MarkTouchedPart::parts)
        .Field("elsewhere", &MarkTouchedPart::elsewhere)
        .Method("Mark", &MarkTouchedPart::Mark);
    Registry::Component<Cord>("Cord").Field("from", &Cord::from).Field("to", &Cord::to);
    Registry::Component<DialSettle>("DialSettle")
        .Field("dial", &DialSettle::dial)
        .Field("level", &DialSettle::level)
        .Field("wobble", &DialSettle::wobble)
        .Field("seconds", &DialSettle::seconds)
        .Method("Settle", &DialSettle::Settle);
    Registry::Component<PhoneTurnTease>("PhoneTurnTease")
        .Field("turned", &PhoneTurnTease::turned)
        .Field("upright", &PhoneTurnTease::upright)
        .Field("onTurned", &PhoneTurnTease::onTurned);
    // level is registered once, on DragItem. The two variants below list nothing of their own and
    // take the field through Base, so renaming it here changes the name for all three.
    Registry::Component<DragItem>("DragItem").Field("level", &DragItem::level);
    Registry::Component<DragItemLv1>("DragItemLv1").Base<DragItem>();
    Registry::Component<DragItemLv5>("DragItemLv5").Base<DragItem>();
    Registry::Component<PoseSequence>("PoseSequence")
        .Field("animSound", &PoseSequence::animSound)
        .Method("Next", &PoseSequence::Next);
    Registry::Component<MissedCountdownBadge>("MissedCountdownBadge")
        .Field("badge", &MissedCountdownBadge::badge);
    Registry::Component<SecondPhoneCue>("SecondPhoneCue")
        .Field("picture", &SecondPhoneCue::picture)
        .Field("ghostAlpha", &SecondPhoneCue::ghostAlpha);
    Registry::Component<ShakeCounter>("ShakeCounter")
        .Field("text", &ShakeCounter::text)
        .Field("bump", &ShakeCounter::bump)
        .Field("reachedColor", &ShakeCounter::reachedColor);
    Registry::Component<ParkBeyondScreenEdge>("ParkBeyondScreenEdge")
        .Field("gap", &ParkBeyondScreenEdge::gap);
    // Ten fields and no method, so this component is set up from data and not called by name.
    Registry::Component<TipBackNudge>("TipBackNudge")
        .Field("down", &TipBackNudge::down)
        .Field("halfway", &TipBackNudge::halfway)
        .Field("bubble", &TipBackNudge::bubble)
        .Field("mover", &TipBackNudge::mover)
        .Field("lean", &TipBackNudge::lean)
        .Field("slosh", &TipBackNudge::slosh)
        .Field("steeperBubble", &TipBackNudge::steeperBubble)
        .Field("steeperFrom", &TipBackNudge::steeperFrom)
        .Field("steepEnough", &TipBackNudge::steepEnough)
        .Field("roll", &TipBackNudge::roll);
    Registry::Component<GoneWhenPassed>("GoneWhenPassed").Field("level", &GoneWhenPassed::level);
    Registry::Component<MeowOnTap>("MeowOnTap")
        .Field("hop", &MeowOnTap::hop)
        .Method("Meow", &MeowOnTap::Meow);
    Registry::Component<WhenPassed>("WhenPassed")
        .Field("level", &WhenPassed::level)
        .Field("onPassed", &WhenPassed::onPassed);
    Registry::Component<KeepInBox>("KeepInBox")
        .Field("min", &KeepInBox::min)
        .Field("max", &KeepInBox::max);
    // DialSettle registers a Settle as well; as with the levels, the component type decides which
    // one the name means.
    Registry::Component<OpenBySpreading>("OpenBySpreading")
        .Field("openScale", &OpenBySpreading::openScale)
        .Field("folded", &OpenBySpreading::folded)
        .Field("opened", &OpenBySpreading::opened)
        .Field("onOpened", &OpenBySpreading::onOpened)
        .Method("Settle", &OpenBySpreading::Settle);
    Registry::Component<SkipButtonTease>("SkipButtonTease")
        .Field("level", &SkipButtonTease::level)
        .Field("bubble", &SkipButtonTease::bubble)
        .Field("markSpot", &SkipButtonTease::markSpot)
        .Field("bubbleSeconds", &SkipButtonTease::bubbleSeconds)
        .Field("onPressed", &SkipButtonTease::onPressed)
        .Field("onLetGoEarly", &SkipButtonTease::onLetGoEarly)
        .Method("Tease", &SkipButtonTease::Tease)
        .Method("Held", &SkipButtonTease::Held);
    // Play has a counterpart, Stop, here. ShowInTurn below registers Play alone, so data has no
    // name with which to stop that one.
    Registry::Component<SpriteCycle>("SpriteCycle")
        .Field("frames", &SpriteCycle::frames)
        .Field("seconds", &SpriteCycle::seconds)
        .Method("Play", &SpriteCycle::Play)
        .Method("Stop", &SpriteCycle::Stop);
    Registry::Component<ShowInTurn>("ShowInTurn")
        .Field("objects", &ShowInTurn::objects)
        .Field("interval", &ShowInTurn::interval)
        .Method("Play", &ShowInTurn::Play);
    Registry::Component<TapRunCue>("TapRunCue")
        .Field("wanted", &TapRunCue::wanted)
        .Field("bubble", &TapRunCue::bubble)
        .Field("bubbleSeconds", &TapRunCue::bubbleSeconds)
        .Field("onMissed", &TapRunCue::onMissed)
        .Method("Count", &TapRunCue::Count);
    // Linked to TouchTarget like DragTease and MarkTouchedPart; the fields listed here are the
    // ones TitleTug adds to that base.
    Registry::Component<TitleTug>("TitleTug")
        .Base<platform::TouchTarget>()
        .Field("give", &TitleTug::give)
        .Field("reach", &TitleTug::reach)
        .Field("distance", &TitleTug::distance)
        .Field("springSeconds", &TitleTug::springSeconds)
        .Field("onTugged", &TitleTug::onTugged);
    Registry::Component<StandIn>("StandIn").Field("realOnes", &StandIn::realOnes);
    Registry::Component<TargetItem>("TargetItem").Field("IsOccupied", &TargetItem::isOccupied);
}
