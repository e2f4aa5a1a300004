#pragma once
// quor-cli's table view: silent, but a computer player's fault is told on stderr.

#include <iostream>

#include "core/SilentTableView.h"

namespace quor::cli {

class CliTableView : public SilentTableView {
  public:
    void ShowFault(const std::string& what) override { std::cerr << "quor-cli: " << what << "\n"; }
};

} // namespace quor::cli
