#pragma once
// The trainer's style table: the GUI style's sizes, the purple theme's style colours and every
// colour a view draws with, by the role it plays. Views name a role and never write a colour of
// their own; the only other colour tables are the streak box's tier palette
// (ui/streak_style.h). Float colours (ImVec4) go to style colours and coloured text, packed ones
// (ImU32) to the draw lists; each role keeps the form it is drawn in, since converting between
// the two rounds.

#include <imgui.h>

namespace rangedrill::theme {

// The style colours that the hot theme's blend does not rewrite start from these.
inline constexpr ImVec4 background{0.082f, 0.078f, 0.086f, 1.0f};
inline constexpr ImVec4 deepPurple{0.133f, 0.039f, 0.231f, 1.0f};
inline constexpr ImVec4 mutedPurple{0.365f, 0.224f, 0.561f, 1.0f};
inline constexpr ImVec4 purple{0.557f, 0.173f, 0.914f, 1.0f};
inline constexpr ImVec4 lightPurple{0.631f, 0.286f, 1.0f, 1.0f};
inline constexpr ImVec4 darkPurple{0.478f, 0.051f, 0.796f, 1.0f};
inline constexpr ImVec4 text{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr ImVec4 childBackground{0.09f, 0.07f, 0.11f, 1.0f};
inline constexpr ImVec4 popupBackground{0.10f, 0.08f, 0.14f, 0.95f};
inline constexpr ImVec4 invisible{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr ImVec4 titleBar{0.06f, 0.05f, 0.08f, 1.0f};
inline constexpr ImVec4 titleBarCollapsed{0.06f, 0.05f, 0.08f, 0.7f};
inline constexpr ImVec4 tableRowAlternate{0.10f, 0.07f, 0.14f, 0.4f};

// --- Shared by the views ---
inline constexpr ImVec4 heading = lightPurple;  // window and section headings in purple
inline constexpr ImVec4 secondaryText{0.7f, 0.7f, 0.75f, 1.0f};
inline constexpr ImVec4 legendText{0.50f, 0.50f, 0.55f, 1.0f};  // key hints under the buttons
inline constexpr ImU32 selected = IM_COL32(142, 44, 233, 255);  // a chosen segment or filter
inline constexpr ImU32 white = IM_COL32(255, 255, 255, 255);
inline constexpr ImU32 transparent = IM_COL32(0, 0, 0, 0);
inline constexpr ImU32 feedbackCorrect = IM_COL32(38, 191, 89, 255);
inline constexpr ImU32 feedbackWrong = IM_COL32(217, 51, 51, 255);
inline constexpr ImU32 boxFill = IM_COL32(25, 20, 35, 255);    // the header's boxes
inline constexpr ImU32 boxBorder = IM_COL32(70, 60, 90, 255);  // their outline
// The dark tool buttons of the header and the table toolbar.
inline constexpr ImVec4 toolButton{0.10f, 0.08f, 0.14f, 1.0f};
inline constexpr ImVec4 toolButtonHovered{0.18f, 0.14f, 0.26f, 1.0f};
inline constexpr ImVec4 toolButtonPressed = darkPurple;
// The purple buttons of the notices and the save dialog.
inline constexpr ImVec4 noticeButton{0.4f, 0.3f, 0.6f, 1.0f};
inline constexpr ImVec4 noticeButtonHovered{0.5f, 0.4f, 0.7f, 1.0f};
inline constexpr ImVec4 noticeBackground{0.12f, 0.10f, 0.18f, 0.98f};

// --- Header bar ---
inline constexpr ImVec4 headerBackground{0.045f, 0.038f, 0.058f, 1.0f};
inline constexpr ImU32 headerTrack = IM_COL32(40, 35, 55, 255);  // the progress bars' track
inline constexpr ImVec4 headerTitle{0.85f, 0.85f, 0.88f, 1.0f};  // "TRAINER"
inline constexpr ImU32 unselected = IM_COL32(50, 45, 65, 255);
inline constexpr ImU32 unselectedText = IM_COL32(120, 115, 140, 255);
inline constexpr ImU32 inactiveIcon = IM_COL32(160, 155, 175, 255);
inline constexpr ImU32 clockPaused = IM_COL32(255, 120, 120, 255);
inline constexpr ImU32 clockRunning = IM_COL32(120, 255, 140, 255);
inline constexpr ImU32 clockIdle = IM_COL32(100, 95, 115, 255);
inline constexpr ImVec4 multipliersHeading{0.8f, 0.7f, 1.0f, 1.0f};
inline constexpr ImVec4 multipliersTotal{1.0f, 0.85f, 0.2f, 1.0f};
inline constexpr ImVec4 pauseButton{0.45f, 0.18f, 0.18f, 1.0f};  // while the session runs
inline constexpr ImVec4 pauseButtonHovered{0.55f, 0.25f, 0.25f, 1.0f};
inline constexpr ImVec4 resumeButton{0.18f, 0.40f, 0.22f, 1.0f};  // while it is paused
inline constexpr ImVec4 resumeButtonHovered{0.25f, 0.50f, 0.30f, 1.0f};
// The rating box by band, Iron to Master (brighter Master than the progress record's badge).
inline constexpr ImU32 ratingBands[] = {
    IM_COL32(128, 128, 140, 255), IM_COL32(205, 127, 50, 255),  IM_COL32(192, 192, 192, 255),
    IM_COL32(255, 215, 0, 255),   IM_COL32(185, 242, 255, 255), IM_COL32(155, 48, 255, 255),
};
inline constexpr ImU32 accuracyHigh = IM_COL32(80, 200, 120, 255);  // 80 % and above
inline constexpr ImU32 accuracyMid = IM_COL32(220, 180, 60, 255);   // 60 % and above
inline constexpr ImU32 accuracyLow = IM_COL32(200, 80, 80, 255);
inline constexpr ImU32 depthShallow = IM_COL32(220, 160, 80, 255);  // the depth segments
inline constexpr ImU32 depthMiddle = IM_COL32(100, 150, 220, 255);
inline constexpr ImU32 depthDeep = IM_COL32(100, 180, 100, 255);
inline constexpr ImU32 iconCutout = IM_COL32(20, 18, 25, 255);  // the icons' holes and lines
inline constexpr ImU32 iconInk = IM_COL32(20, 18, 25, 200);

// --- Streak box (its tiers' own colours are in ui/streak_style.h) ---
inline constexpr ImU32 streakUnlitPip = IM_COL32(50, 45, 65, 255);
inline constexpr ImU32 streakTierChange = IM_COL32(100, 255, 150, 255);
inline constexpr ImU32 streakBadgeShadow = IM_COL32(10, 5, 20, 220);

// --- Table grid ---
inline constexpr ImVec4 gridBackground = background;
inline constexpr ImU32 tableCountSign = IM_COL32(180, 160, 220, 255);
inline constexpr ImU32 tableCountSignDisabled = IM_COL32(80, 70, 100, 255);
inline constexpr ImU32 tableCountText = IM_COL32(193, 164, 244, 255);
inline constexpr ImVec4 tableCountButtonHovered{0.4f, 0.3f, 0.6f, 0.4f};
inline constexpr ImVec4 tableCountButtonPressed{0.5f, 0.4f, 0.7f, 0.6f};
inline constexpr ImU32 addCellFill = IM_COL32(18, 16, 22, 255);
inline constexpr ImU32 addCellBorder = IM_COL32(45, 40, 55, 255);
inline constexpr ImVec4 addCellButton{0.14f, 0.12f, 0.18f, 1.0f};
inline constexpr ImVec4 addCellButtonHovered{0.22f, 0.18f, 0.28f, 1.0f};
inline constexpr ImVec4 addCellButtonPressed{0.30f, 0.24f, 0.38f, 1.0f};
inline constexpr ImU32 addCellPlus = IM_COL32(120, 100, 160, 255);
inline constexpr ImVec4 slotBackground{0.08f, 0.06f, 0.10f, 1.0f};
inline constexpr ImU32 timerShort = IM_COL32(230, 180, 40, 255);  // the decision timer's bar

// --- Training table (the hot theme's blend replaces felt, rail and cards) ---
inline constexpr ImU32 openerBet = IM_COL32(255, 200, 100, 255);
inline constexpr ImU32 callerBet = IM_COL32(100, 180, 255, 255);
inline constexpr ImU32 blindBet = IM_COL32(255, 255, 255, 200);
inline constexpr ImU32 felt = IM_COL32(70, 40, 140, 255);
inline constexpr ImU32 rail = IM_COL32(50, 50, 60, 255);
inline constexpr ImU32 railEdge = IM_COL32(90, 90, 110, 255);
inline constexpr ImU32 tableShadow = IM_COL32(0, 0, 0, 60);
inline constexpr ImU32 cardBackFill = IM_COL32(70, 70, 80, 255);
inline constexpr ImU32 cardBackFillHot = IM_COL32(26, 10, 42, 255);
inline constexpr ImU32 cardBackBorder = IM_COL32(95, 95, 110, 255);
inline constexpr ImU32 gold = IM_COL32(212, 175, 55, 255);  // the hot theme's borders
inline constexpr ImU32 cardBackTint = IM_COL32(160, 100, 200, 200);
inline constexpr ImU32 cardBackTintHot = IM_COL32(212, 175, 55, 200);
inline constexpr ImU32 seatFill = IM_COL32(55, 55, 65, 255);
inline constexpr ImU32 seatBorder = IM_COL32(80, 80, 95, 255);
inline constexpr ImU32 openerSeatFill = IM_COL32(160, 70, 30, 255);
inline constexpr ImU32 openerSeatBorder = IM_COL32(255, 140, 60, 255);
inline constexpr ImU32 callerSeatFill = IM_COL32(40, 90, 160, 255);
inline constexpr ImU32 callerSeatBorder = IM_COL32(80, 160, 255, 255);
inline constexpr ImU32 handGlowHot = IM_COL32(255, 215, 0, 40);
inline constexpr ImU32 cardShadow = IM_COL32(0, 0, 0, 70);
inline constexpr ImU32 cardShadowHot = IM_COL32(139, 105, 20, 90);
inline constexpr ImU32 cardOutline = IM_COL32(80, 80, 90, 200);
inline constexpr ImU32 potText = IM_COL32(255, 255, 255, 230);
inline constexpr ImU32 dealerButton = IM_COL32(245, 245, 240, 255);
inline constexpr ImU32 dealerButtonEdge = IM_COL32(0, 0, 0, 100);
inline constexpr ImU32 dealerButtonText = IM_COL32(30, 30, 35, 255);
inline constexpr ImU32 heroPlateFill = IM_COL32(90, 40, 140, 255);
inline constexpr ImU32 heroPlateFillHot = IM_COL32(42, 24, 64, 255);
inline constexpr ImU32 heroPlateBorder = IM_COL32(160, 80, 220, 255);
inline constexpr ImU32 heroPlateTextHot = IM_COL32(255, 248, 220, 255);
// Card faces drawn without their textures, by suit (spades, hearts, diamonds, clubs, other).
inline constexpr ImU32 suitSpades = IM_COL32(60, 65, 75, 255);
inline constexpr ImU32 suitHearts = IM_COL32(190, 50, 55, 255);
inline constexpr ImU32 suitDiamonds = IM_COL32(65, 145, 190, 255);
inline constexpr ImU32 suitClubs = IM_COL32(55, 150, 85, 255);
inline constexpr ImU32 suitUnknown = IM_COL32(60, 60, 70, 255);
inline constexpr ImU32 cardRank = IM_COL32(240, 240, 235, 255);

// --- Feedback and action bar ---
inline constexpr ImU32 feedbackZone = IM_COL32(140, 140, 160, 255);
inline constexpr ImU32 feedbackHand = IM_COL32(200, 200, 220, 255);
inline constexpr ImU32 shareClose = IM_COL32(100, 200, 100, 255);  // 3-bet share within 3 points
inline constexpr ImU32 shareNear = IM_COL32(200, 200, 100, 255);   // within 10
inline constexpr ImU32 shareFar = IM_COL32(200, 100, 100, 255);
inline constexpr ImVec4 nextButton{0.40f, 0.25f, 0.60f, 1.0f};
inline constexpr ImVec4 nextButtonHovered{0.50f, 0.35f, 0.70f, 1.0f};
inline constexpr ImVec4 nextButtonPressed{0.35f, 0.20f, 0.50f, 1.0f};
inline constexpr ImVec4 answerFold{0.22f, 0.24f, 0.30f, 1.0f};
inline constexpr ImVec4 answerPassive{0.16f, 0.38f, 0.36f, 1.0f};
inline constexpr ImVec4 answerAggressive{0.50f, 0.28f, 0.22f, 1.0f};

// --- Table toolbar, hand history and filter pop-ups ---
inline constexpr ImU32 toolbarIconIdle = IM_COL32(190, 186, 200, 255);  // light grey
inline constexpr ImVec4 historyBackground{0.10f, 0.08f, 0.14f, 0.98f};
inline constexpr ImVec4 filterBackground{0.08f, 0.06f, 0.12f, 0.98f};
inline constexpr ImVec4 depthHeading{0.4f, 0.8f, 0.5f, 1.0f};  // "100bb", "5% 0.5bb cap"
inline constexpr ImVec4 scoreGood{0.4f, 0.8f, 0.5f, 1.0f};
inline constexpr ImVec4 scoreFair{0.8f, 0.7f, 0.3f, 1.0f};
inline constexpr ImVec4 scorePoor{0.7f, 0.5f, 0.5f, 1.0f};
inline constexpr ImVec4 closeMark{0.9f, 0.3f, 0.3f, 1.0f};  // the red "X"
inline constexpr ImU32 recentCorrectTint = IM_COL32(30, 50, 35, 200);
inline constexpr ImU32 recentWrongTint = IM_COL32(50, 30, 35, 200);
inline constexpr ImU32 recentCorrectBar = IM_COL32(80, 200, 100, 255);
inline constexpr ImU32 recentWrongBar = IM_COL32(220, 80, 80, 255);
inline constexpr ImU32 recentCorrectText = IM_COL32(140, 220, 150, 255);
inline constexpr ImU32 recentWrongText = IM_COL32(220, 140, 140, 255);
inline constexpr ImU32 recentTableLabel = IM_COL32(120, 120, 140, 255);
inline constexpr ImVec4 handHistoryBackground{0.08f, 0.06f, 0.12f, 0.98f};

// --- Pop-ups: the random number panel, the achievement toast, notices ---
inline constexpr ImVec4 rngBackground{0.055f, 0.045f, 0.075f, 0.94f};
inline constexpr ImU32 rngLabel = IM_COL32(140, 140, 160, 255);
inline constexpr ImU32 rngLow = IM_COL32(100, 200, 130, 255);   // below 50
inline constexpr ImU32 rngHigh = IM_COL32(180, 120, 220, 255);  // 50 and above
inline constexpr ImVec4 toastBackground{0.15f, 0.10f, 0.25f, 0.95f};
inline constexpr ImVec4 toastBorder{0.6f, 0.4f, 0.9f, 1.0f};
inline constexpr ImU32 toastOutline = IM_COL32(255, 215, 0, 150);
inline constexpr ImU32 medal = IM_COL32(255, 215, 0, 255);
inline constexpr ImU32 medalCentre = IM_COL32(30, 20, 50, 255);
inline constexpr ImVec4 toastTitle{1.0f, 0.85f, 0.2f, 1.0f};
inline constexpr ImVec4 noticeBorder{0.5f, 0.4f, 0.7f, 1.0f};
inline constexpr ImVec4 noticeTitle{0.9f, 0.8f, 0.4f, 1.0f};

// --- Failed saves: the notice line and the close dialog ---
inline constexpr ImVec4 saveNoticeBackground{0.36f, 0.10f, 0.10f, 0.94f};
inline constexpr ImVec4 saveNoticeText{1.0f, 0.88f, 0.80f, 1.0f};
inline constexpr ImVec4 saveDialogBorder{0.85f, 0.35f, 0.30f, 1.0f};
inline constexpr ImVec4 saveDialogTitle{1.0f, 0.60f, 0.45f, 1.0f};
inline constexpr ImVec4 quitButton{0.45f, 0.16f, 0.16f, 1.0f};
inline constexpr ImVec4 quitButtonHovered{0.58f, 0.22f, 0.22f, 1.0f};

// --- Settings and the check box ---
inline constexpr ImVec4 capturing{0.5f, 0.3f, 0.7f, 1.0f};  // a hotkey waiting for its key
inline constexpr ImVec4 capturingHovered{0.6f, 0.4f, 0.8f, 1.0f};
inline constexpr ImVec4 saveButton{0.3f, 0.5f, 0.3f, 1.0f};
inline constexpr ImVec4 saveButtonHovered{0.4f, 0.6f, 0.4f, 1.0f};
inline constexpr ImVec4 saveButtonPressed{0.2f, 0.4f, 0.2f, 1.0f};
inline constexpr ImVec4 checkBoxFrame{0.55f, 0.47f, 0.75f, 1.0f};
inline constexpr ImVec4 checkBoxFrameHovered{0.72f, 0.62f, 0.95f, 1.0f};

// --- Loading screen ---
inline constexpr ImVec4 loadingError{1.0f, 0.3f, 0.3f, 1.0f};
inline constexpr ImU32 loadingBarTrack = IM_COL32(34, 10, 59, 255);

// --- Analytics window ---
inline constexpr ImVec4 accuracyGood{0.15f, 0.75f, 0.35f, 1.0f};  // 70 % and above
inline constexpr ImVec4 accuracyPoor{0.85f, 0.2f, 0.2f, 1.0f};    // below 50 %
inline constexpr ImVec4 shareCloseText{0.4f, 0.8f, 0.4f, 1.0f};
inline constexpr ImVec4 shareNearText{0.8f, 0.8f, 0.4f, 1.0f};
inline constexpr ImVec4 shareFarText{0.8f, 0.4f, 0.4f, 1.0f};
inline constexpr ImVec4 achievementEarnedName = accuracyGood;
inline constexpr ImVec4 achievementLockedName = mutedPurple;
inline constexpr ImVec4 achievementLockedText{0.35f, 0.35f, 0.35f, 1.0f};
inline constexpr ImVec4 resetButton{0.45f, 0.10f, 0.12f, 1.0f};
inline constexpr ImVec4 resetButtonHovered{0.60f, 0.14f, 0.16f, 1.0f};
inline constexpr ImVec4 resetButtonPressed{0.70f, 0.18f, 0.20f, 1.0f};
inline constexpr ImVec4 resetWarning{1.0f, 0.4f, 0.4f, 1.0f};
inline constexpr ImVec4 confirmResetButton{0.75f, 0.15f, 0.15f, 1.0f};
inline constexpr ImVec4 confirmResetButtonHovered{0.88f, 0.22f, 0.22f, 1.0f};
inline constexpr ImVec4 confirmResetButtonPressed{0.95f, 0.28f, 0.28f, 1.0f};
inline constexpr ImU32 helpMark = IM_COL32(93, 57, 143, 255);  // the "?" disc
inline constexpr ImU32 helpMarkText = IM_COL32(225, 215, 240, 255);

// --- Review dashboard ---
inline constexpr ImVec4 reviewBackground{0.07f, 0.055f, 0.095f, 0.98f};
inline constexpr ImU32 reviewContent = IM_COL32(20, 18, 28, 255);
inline constexpr ImU32 reviewText = IM_COL32(235, 232, 245, 255);
inline constexpr ImU32 reviewMutedText = IM_COL32(140, 135, 165, 255);
inline constexpr ImU32 panelBorder = IM_COL32(60, 50, 90, 255);
inline constexpr ImU32 panelFill = IM_COL32(28, 25, 42, 255);  // the list and the preview
inline constexpr ImVec4 listTitle{0.92f, 0.91f, 0.96f, 1.0f};
inline constexpr ImU32 listBorder = IM_COL32(60, 55, 85, 255);
inline constexpr ImU32 drillFill = IM_COL32(28, 24, 40, 255);
inline constexpr ImU32 optionsFill = IM_COL32(32, 28, 48, 255);
inline constexpr ImU32 modeButton = IM_COL32(50, 45, 70, 255);  // and an inactive severity
inline constexpr ImU32 modeButtonCurrent = IM_COL32(78, 70, 110, 255);
inline constexpr ImU32 modeOutline = IM_COL32(100, 200, 130, 255);
inline constexpr ImU32 cellOutline = IM_COL32(220, 200, 255, 255);
inline constexpr ImU32 dueBadge = IM_COL32(180, 60, 60, 255);
inline constexpr ImVec4 trainButton{0.16f, 0.63f, 0.31f, 1.0f};  // "TRAIN" with hands to train
inline constexpr ImVec4 trainButtonHovered{0.24f, 0.78f, 0.39f, 1.0f};
inline constexpr ImVec4 trainButtonPressed{0.31f, 0.86f, 0.47f, 1.0f};
inline constexpr ImVec4 trainButtonIdle{0.20f, 0.18f, 0.27f, 1.0f};  // and with none
inline constexpr ImU32 trainPulse = IM_COL32(100, 255, 150, 255);
inline constexpr ImU32 allSpotsChosen = IM_COL32(70, 100, 80, 255);
inline constexpr ImU32 allSpotsOutline = IM_COL32(100, 180, 120, 255);
inline constexpr ImU32 allSpots = IM_COL32(50, 72, 58, 255);
inline constexpr ImU32 spotChosen = IM_COL32(80, 70, 120, 255);
inline constexpr ImU32 chosenOutline = IM_COL32(140, 120, 200, 255);
inline constexpr ImU32 spotHovered = IM_COL32(55, 48, 80, 255);
inline constexpr ImU32 spot = IM_COL32(40, 36, 55, 255);
inline constexpr ImU32 stripeShadow = IM_COL32(0, 0, 0, 90);
inline constexpr ImU32 cardMiniOutline = IM_COL32(120, 120, 130, 200);
inline constexpr ImU32 rowChosen = IM_COL32(70, 60, 110, 255);
inline constexpr ImU32 rowHovered = IM_COL32(55, 50, 80, 255);
inline constexpr ImU32 rowOdd = IM_COL32(42, 38, 58, 255);
inline constexpr ImU32 rowEven = IM_COL32(35, 32, 50, 255);
inline constexpr ImU32 previewHighlight = IM_COL32(255, 220, 100, 255);
inline constexpr ImU32 zoneBarTrack = IM_COL32(40, 35, 55, 255);
inline constexpr ImU32 zoneBarBorder = IM_COL32(100, 90, 130, 255);
inline constexpr ImU32 zoneCaption = IM_COL32(120, 115, 140, 255);
inline constexpr ImU32 answerBox = IM_COL32(45, 40, 65, 255);
inline constexpr ImU32 answerBoxText = IM_COL32(220, 215, 235, 255);
inline constexpr ImU32 practiceButton = IM_COL32(90, 55, 140, 255);
inline constexpr ImU32 practiceButtonHovered = IM_COL32(120, 80, 180, 255);
inline constexpr ImU32 practicePulse = IM_COL32(180, 120, 255, 255);
inline constexpr ImU32 graphFill = IM_COL32(30, 24, 46, 255);
inline constexpr ImU32 graphGrid = IM_COL32(60, 60, 80, 40);
inline constexpr ImU32 graphBar = IM_COL32(140, 100, 180, 110);
inline constexpr ImU32 graphLine = IM_COL32(140, 100, 180, 255);
inline constexpr ImU32 graphMistakes = IM_COL32(220, 100, 100, 255);
inline constexpr ImU32 periodChosen = IM_COL32(90, 70, 130, 255);
inline constexpr ImU32 periodHovered = IM_COL32(65, 55, 95, 255);
inline constexpr ImU32 period = IM_COL32(45, 38, 65, 255);
inline constexpr ImU32 periodOutline = IM_COL32(170, 140, 230, 255);
inline constexpr ImU32 graphEmpty = IM_COL32(150, 150, 150, 255);
// The heat map's cells by mistakes counted, and hovered.
inline constexpr ImU32 heatHovered = IM_COL32(100, 90, 140, 255);
inline constexpr ImU32 heatNone = IM_COL32(35, 32, 50, 255);
inline constexpr ImU32 heatFew = IM_COL32(70, 60, 50, 255);    // up to 2
inline constexpr ImU32 heatSome = IM_COL32(100, 70, 50, 255);  // up to 5
inline constexpr ImU32 heatMany = IM_COL32(140, 70, 50, 255);  // up to 10
inline constexpr ImU32 heatMost = IM_COL32(180, 60, 50, 255);
// A position's colour, UTG to BB, and of an unknown one.
inline constexpr ImU32 positions[] = {
    IM_COL32(220, 80, 80, 255), IM_COL32(220, 140, 60, 255), IM_COL32(220, 200, 60, 255),
    IM_COL32(80, 200, 80, 255), IM_COL32(80, 140, 220, 255), IM_COL32(140, 80, 220, 255),
};
inline constexpr ImU32 positionUnknown = IM_COL32(180, 180, 180, 255);
// Severities: blunder, mistake, inaccuracy (the badges), and the other buttons' fills.
inline constexpr ImU32 severityBlunder = IM_COL32(235, 75, 75, 255);
inline constexpr ImU32 severityMistake = IM_COL32(235, 155, 65, 255);
inline constexpr ImU32 severityInaccuracy = IM_COL32(220, 220, 80, 255);
inline constexpr ImU32 severityMinor = IM_COL32(95, 195, 120, 255);
inline constexpr ImU32 severityAll = IM_COL32(70, 90, 120, 255);
inline constexpr ImU32 severityAllHovered = IM_COL32(90, 110, 140, 255);
inline constexpr ImU32 severityAllBadge = IM_COL32(100, 120, 160, 255);
inline constexpr ImU32 blunderButton = IM_COL32(140, 45, 45, 255);
inline constexpr ImU32 blunderButtonHovered = IM_COL32(170, 60, 60, 255);
inline constexpr ImU32 mistakeButton = IM_COL32(140, 90, 40, 255);
inline constexpr ImU32 mistakeButtonHovered = IM_COL32(170, 110, 55, 255);
inline constexpr ImU32 inaccuracyButton = IM_COL32(130, 130, 45, 255);
inline constexpr ImU32 inaccuracyButtonHovered = IM_COL32(160, 160, 60, 255);
// The training modes' badges.
inline constexpr ImU32 mode100bb = IM_COL32(80, 160, 100, 255);
inline constexpr ImU32 mode50bb = IM_COL32(100, 140, 180, 255);
inline constexpr ImU32 modeHeadsUp = IM_COL32(160, 120, 80, 255);
inline constexpr ImU32 modeAnte = IM_COL32(100, 150, 220, 255);
// The preview's zones and the correct action's name.
inline constexpr ImU32 previewRaise = IM_COL32(80, 180, 100, 255);
inline constexpr ImU32 previewThreeBet = IM_COL32(200, 80, 80, 255);
inline constexpr ImU32 previewCall = IM_COL32(100, 160, 220, 255);
inline constexpr ImU32 previewFold = IM_COL32(75, 70, 90, 255);
inline constexpr ImU32 previewFoldText = IM_COL32(160, 155, 170, 255);
inline constexpr ImU32 zoneLabelFold = IM_COL32(200, 200, 210, 255);

// The hot theme's palette: each entry's colour and alpha in the base theme and in the hot one.
// Entries 0..17 drive the GUI style's colours (ui/theme_blender.cpp says which), 18.. the table.
struct BlendPaletteRow {
    unsigned char base[3];
    float baseAlpha;
    unsigned char hot[3];
    float hotAlpha;
};
inline constexpr BlendPaletteRow blendPalette[] = {
    {{13, 8, 22}, 1.0f, {13, 6, 24}, 1.0f},          // 0
    {{20, 16, 29}, 1.0f, {18, 8, 32}, 1.0f},         // 1
    {{46, 37, 69}, 1.0f, {212, 175, 55}, 1.0f},      // 2
    {{26, 20, 37}, 1.0f, {139, 105, 20}, 1.0f},      // 3
    {{232, 230, 237}, 1.0f, {255, 248, 220}, 1.0f},  // 4
    {{138, 133, 153}, 1.0f, {168, 159, 189}, 1.0f},  // 5
    {{61, 46, 90}, 1.0f, {42, 24, 64}, 1.0f},        // 6
    {{90, 69, 128}, 1.0f, {139, 105, 20}, 1.0f},     // 7
    {{122, 95, 176}, 1.0f, {212, 175, 55}, 1.0f},    // 8
    {{42, 31, 64}, 1.0f, {30, 14, 40}, 1.0f},        // 9
    {{61, 46, 90}, 1.0f, {61, 32, 64}, 1.0f},        // 10
    {{90, 69, 128}, 1.0f, {90, 40, 96}, 1.0f},       // 11
    {{26, 20, 37}, 1.0f, {21, 10, 32}, 1.0f},        // 12
    {{37, 29, 53}, 1.0f, {37, 21, 48}, 1.0f},        // 13
    {{13, 8, 22}, 1.0f, {13, 6, 24}, 1.0f},          // 14
    {{61, 46, 90}, 1.0f, {184, 134, 11}, 1.0f},      // 15
    {{157, 78, 221}, 1.0f, {255, 215, 0}, 1.0f},     // 16
    {{123, 44, 191}, 1.0f, {212, 175, 55}, 1.0f},    // 17
    {{70, 40, 140}, 1.0f, {48, 10, 77}, 1.0f},       // 18 felt
    {{0, 0, 0}, 0.0f, {0, 0, 0}, 0.0f},              // 19 unused
    {{50, 50, 60}, 1.0f, {212, 175, 55}, 1.0f},      // 20 rail
    {{90, 90, 110}, 0.2f, {255, 215, 0}, 0.15f},     // 21 glow
    {{250, 250, 250}, 1.0f, {26, 10, 42}, 1.0f},     // 22 card fill
    {{42, 42, 42}, 1.0f, {212, 175, 55}, 1.0f},      // 23 card border
    {{0, 0, 0}, 0.0f, {255, 215, 0}, 0.4f},          // 24 hand frame
};

// Starts from the library's dark style and applies the trainer's sizes and colours.
void apply(ImGuiStyle& style);

}  // namespace rangedrill::theme
