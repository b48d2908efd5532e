#pragma once

namespace platform {
class MediationManager;
}

// The mediation report every ad format writes when its ad starts showing: the shown and
// the best eCPM record, the multi-bidding and cached records, then the load records, each
// in the network's order, through LogUtils. Nothing the network does not supply is written,
// so a manager without records writes no line.
class MediationReport {
  public:
    // `manager` may be nullptr (no ad held, or no mediation): nothing is written.
    static void Write(const platform::MediationManager* manager);
};
