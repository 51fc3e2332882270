#pragma once

#include "framework/timeline_pop_up.h"

namespace trm {

/// The licence notices, on two pages. It opens on the page last shown.
class LicensePop final : public TimelinePopUp {
public:
    static constexpr int PAGE_MIN = 0;
    static constexpr int PAGE_MAX = 1;

    explicit LicensePop(const PopUpContext& context);

    void _init() override;
    void _open() override;
    void _close() override;

private:
    void call_opened() override;
    void showPage(int pageNo);
    void showPageButtons(bool shown);

    int pageNo_ = PAGE_MIN;
};

}  // namespace trm
