#pragma once
// The two-side 3D view: Quarnis does not draw it. It keeps the field it is
// given and, when shown, starts the 3D viewer Doralin beside Quarnis with
// the project file as its only argument. Before the start the project on
// screen goes through the viewer save road, so Doralin reads what the user
// sees.

#include <functional>
#include <string>

namespace lamivex {

class IQVField;

inline const std::string kDoralinProgramName = "doralin";

// Calls its argument with the stored project file, after making sure the
// project on screen is in it; calls nothing when the project is not stored.
using TViewerSaveRoad = std::function<void(const std::function<void(const std::string&)>&)>;

struct TDoralinStartContext {
    // The folder of the running Quarnis; the flow control's program folder when empty.
    std::function<std::string()> programFolder;
    // The flow control's project file, unsaved, when empty.
    TViewerSaveRoad saveRoad;
};

void setDoralinStartContext(TDoralinStartContext aContext);

// Starts Doralin for the current project: an argument list (never a shell
// line), the current folder as working folder. A missing or non-executable
// program is message 193 with its name, a failed start 2102. Answers
// whether a process was started.
bool startDoralin();

// The view itself, as the multi 3D page and the animation panel use it.
class TGraph3DTwoSide {
public:
    IQVField* getUsedField() const { return fField; }
    void setField(IQVField* aField) { fField = aField; }
    void fillConfig() {}
    void showPage() { startDoralin(); }
    void draw() {}
    void redrawForAnimation() {}
    void hide() {}
    void enableXYZButtons() {}

private:
    IQVField* fField = nullptr;
};

// The holder the animation panel creates: the view runs in a program of its own.
class TGraph3DUnitTwoSide {
public:
    TGraph3DTwoSide& getPage() { return fPage; }
    bool isOpenedExtern() const { return true; }

private:
    TGraph3DTwoSide fPage;
};

} // namespace lamivex
