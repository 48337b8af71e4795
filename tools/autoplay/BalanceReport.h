// The balance report made from the bot's result lines: docs/balance.md (the targets and what was
// measured for each, the curve per world, which strategy wins where, a table per world, the
// stress runs, what the campaign player owned), the curve as a PNG with a panel per world, and
// the expectations the balance test plays again. No wall-clock figure goes into any of them.
#pragma once

#include <string>

namespace autoplay {

struct ReportFiles {
    std::string results;  // the result lines, one per run
    std::string markdown; // each output is skipped when its name is empty
    std::string picture;
    std::string expected;
    std::string campaign; // docs/campaign.md, for the model's per-level targets if it states them
    std::string ledger;   // what the campaign player owned on reaching each level
    std::string shopping; // the campaign's purchases, one "campaign: level N: …" line each
    bool settled = true;  // the ledger stood still: the runs were played with what they lead to
};

// False when an output can not be written or a target is missed (the files are written then too).
bool writeBalanceReport(const ReportFiles& files);

} // namespace autoplay
