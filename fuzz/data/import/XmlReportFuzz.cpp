// The XML test report reader on arbitrary bytes.

#include "data/import/MeasurementDataIndentation.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    lamivex::TMeasurementDataIndentationComplete m;
    // The parity of the input's length picks the second argument, so both settings are reached
    // without spending a byte: 7 bytes pass true, 8 pass false.
    if (m.importVodezoText(text, size % 2 == 1))
        m.buildMap();
    // Reports are numbered from 1, and they are walked after a refused import too.
    for (int i = 1; i <= m.getReportCount(); ++i) {
        auto& res = m.getMeasurementData(i)->getResultData();
        (void)res.getCurve()->getMaxLoadInNewton();
        (void)res.getContactData()->getRadiusInMicroMeter();
    }
    (void)m.getErrorMessages();
    return 0;
}
