#pragma once
// Deal records in the Portable Bridge Notation that other programs read: the
// Deal, Auction, Play, Contract, Declarer and Result tags, the deal's points
// in tags of our own. The text is ASCII.

#include <string>

#include "storage/DealRecord.h"

namespace quor {

std::string WritePbn(const DealRecord& record);
// Reads the first deal of the text and checks it against the rules (CheckDealRecord);
// throws DealRecordError with what is wrong.
DealRecord ReadPbn(const std::string& text);

} // namespace quor
