#include "ui/popup_rules.h"

#include "progress/achievements.h"

namespace rangedrill {

ToastPhase toastPhase(float timeLeft) {
    ToastPhase p;
    p.a = timeLeft / achievementToastSeconds;
    p.slide = p.a > 1.0f - kToastSlideShare ? (1.0f - p.a) / kToastSlideShare : 1.0f;
    const float fade = p.a < kToastSlideShare ? p.a / kToastSlideShare : 1.0f;
    p.alpha = fade * p.slide;
    if (p.alpha < 0.0f) p.alpha = 0.0f;
    return p;
}

bool advanceToast(std::uint8_t id, float& timeLeft, float dt, ToastPhase& phase) {
    if (timeLeft <= 0.0f) return false;
    timeLeft -= dt;
    if (id >= kToastIdLimit) return false;
    phase = toastPhase(timeLeft);
    return true;
}

}  // namespace rangedrill
