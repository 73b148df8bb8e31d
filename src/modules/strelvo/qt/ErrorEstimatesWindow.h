#pragma once
// The "worst case estimates" window over TErrorEstimates: one line per error
// source with its assumed error, the resulting worst-case error and the
// "improve it" button of a critical result. Never modal.

#include "modules/strelvo/ErrorEstimates.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace lamivex {

class TErrorEstimatesWindow : public QWidget {
public:
    // aEstimates lives as long as the window.
    explicit TErrorEstimatesWindow(TErrorEstimates& aEstimates, QWidget* aParent = nullptr);

    // Where "improve it" hands its address; the desktop's browser unless a
    // test replaces it.
    void setUrlOpener(std::function<void(const std::string&)> aOpener) { fOpener = std::move(aOpener); }
    // Shows the estimates' current values.
    void refresh();
    // Takes the edits, computes and shows ("calculate estimates").
    void calculate();
    QPushButton* improveButton(int aLine) const { return fLines[static_cast<std::size_t>(aLine)].improve; }
    QLabel* resultLabel(int aLine) const { return fLines[static_cast<std::size_t>(aLine)].value; }
    // The addresses asked for in test mode, where nothing is opened.
    const std::vector<std::string>& recordedRequests() const { return fRecorded; }

private:
    struct Line {
        QWidget* panel = nullptr;
        QDoubleSpinBox* error = nullptr;
        QLabel* value = nullptr;
        QPushButton* improve = nullptr;
    };
    TErrorEstimates& fEstimates;
    std::array<Line, kErrorLineCount> fLines;
    QLabel* fLayerCaption = nullptr;
    std::function<void(const std::string&)> fOpener;
    std::vector<std::string> fRecorded;
};

} // namespace lamivex
