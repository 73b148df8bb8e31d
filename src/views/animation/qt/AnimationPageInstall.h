#pragma once
// Creates the program's animation parameter page as a window of its own
// and installs it as the one animation input page (field plot, flow
// control, project writer); the installation ends with the page. Its
// controls wait for its first show or a call that needs them. A light
// header for the program's composition.

class QWidget;

namespace lamivex {

class TAnimateParam2;

TAnimateParam2* installAnimationParameterPage(QWidget* aOwner, const char* aObjectName);
// The page installAnimationParameterPage made below aOwner; null without one.
TAnimateParam2* findAnimationParameterPage(QWidget& aOwner, const char* aObjectName);

// The animation page keys of a loaded project: the page is reset, then reads them.
class IOrvikIniFile;
void loadAnimationPageInputs(IOrvikIniFile& aIni);

} // namespace lamivex
