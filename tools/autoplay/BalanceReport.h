// The balance report made from the bot's result lines: docs/balance.md (a table per world, the
// strategy that wins where, the three-star count, the dominating-kind check), the curve as a
// PNG, and the expectations the balance test plays again.
#pragma once

#include <string>

namespace autoplay {

struct ReportFiles {
    std::string results;  // the result lines, one per run
    std::string markdown; // each output is skipped when its name is empty
    std::string picture;
    std::string expected;
    std::string campaign;   // docs/campaign.md, for the model's targets if it states them
    double wallSeconds = 0; // the whole run's wall time, for the report's header
};

bool writeBalanceReport(const ReportFiles& files);

} // namespace autoplay
