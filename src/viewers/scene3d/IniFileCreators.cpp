/*
 * Obtains ini files and the database page over the message bus: each create function sends a
 * request and returns what a handler has put into it. TDoralinCreators subscribes such handlers,
 * so an instance has to exist before a request can get its answer.
 */
#include "viewers/scene3d/IniFileCreators.h"

#include "core/base/Messages.h"

namespace lamivex {

namespace {

template <class Msg, IOrvikIniFilePtr Msg::*Slot>
IOrvikIniFilePtr requestIniFile(const std::string& aFileName)
{
    Msg msg;
    msg.fFilename = aFileName;
    messageBus().send(msg);
    // The slot is read as soon as send returns, so a handler must answer during the call. A null
    // answer is reported but still returned, and callers have to test for it.
    IOrvikIniFilePtr answer = std::move(msg.*Slot);
    if (!answer) {
        showInputError(kMsgNoIniCreator, aFileName);
    }
    return answer;
}

} // namespace

IOrvikIniFilePtr createStandardIniFile(const std::string& aFileName)
{
    return requestIniFile<TOrvikStandardIniCreateMsg, &TOrvikStandardIniCreateMsg::fStdIni>(aFileName);
}

IOrvikIniFilePtr createExampleIniFile(const std::string& aFileName)
{
    return requestIniFile<TOrvikExampleIniCreateMsg, &TOrvikExampleIniCreateMsg::fExampleIni>(aFileName);
}

doralin::IDBPagePtr createDataBasePage()
{
    TDataBasePageCreateMsg msg;
    messageBus().send(msg);
    // Unlike the ini requests, a missing answer is not reported here.
    return msg.fDataBase;
}

TDoralinCreators::TDoralinCreators()
    : fStandard(messageBus().subscribe<TOrvikStandardIniCreateMsg>(
          [](TOrvikStandardIniCreateMsg& m) { m.fStdIni = createIniFile(m.fFilename); })),
      fExample(messageBus().subscribe<TOrvikExampleIniCreateMsg>(
          [](TOrvikExampleIniCreateMsg& m) { m.fExampleIni = createIniFile(m.fFilename); })),
      fDataBase(messageBus().subscribe<TDataBasePageCreateMsg>(
          [](TDataBasePageCreateMsg& m) { m.fDataBase = std::make_shared<doralin::TNullDataBasePage>(); }))
{
}

} // namespace lamivex
