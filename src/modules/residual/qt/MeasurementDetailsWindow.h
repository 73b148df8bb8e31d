#pragma once
// The "measurement details" window of a depth-profile curves page: six
// pages in the multi-page form (load depth, values, quality, hardness,
// reduced EMod, errors); the two curve views and the two data views keep
// their selection in step through one sync list.

#include "modules/modulus/ProfileCurvesPageLogic.h"
#include "modules/modulus/SelectionSyncList.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTableView;

namespace lamivex {

class TCurveQualityView;
class TListDetailModel;
class TMultiCurveView;
class TMultiDataView;
class IMultiPagePart;
class TMultiPageForm;

class TMeasurementDetailsWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMeasurementDetailsWindow(QWidget* aParent = nullptr);
    ~TMeasurementDetailsWindow() override;

    // The measurements of the page and the page's lines (names, hardness,
    // reduced modulus, positions).
    void fillResultPages(std::shared_ptr<IMeasurementDataIndentationComplete> aData,
                         TEmodProfileCurvesPageLogic& aPage);
    // The page's use marks as the selection of every synchronised view.
    void setSelection(const std::vector<bool>& aSelection);
    // The error page's x and y error series into the hardness and modulus
    // views (the error page's update procedure).
    void updateErrorData();
    // Runs after the error series were handed on.
    std::function<void()> onErrorDataChanged;

    TMultiPageForm* form() const { return fForm; }
    TMultiCurveView* curveView() const { return fGraph; }
    TMultiCurveView* qualityView() const { return fQuality; }
    TMultiDataView* hardnessView() const { return fHardness; }
    TMultiDataView* modulusView() const { return fModulus; }
    QTableView* valueTable() const { return fTable; }
    TCurveQualityView* errorPage() const { return fErrors; }
    TMultiSelectionSyncList& syncList() { return fSync; }

private:
    TMultiPageForm* fForm = nullptr;
    TMultiCurveView* fGraph = nullptr;
    TMultiCurveView* fQuality = nullptr;
    TMultiDataView* fHardness = nullptr;
    TMultiDataView* fModulus = nullptr;
    QTableView* fTable = nullptr;
    TListDetailModel* fModel = nullptr;
    TCurveQualityView* fErrors = nullptr;
    TMultiSelectionSyncList fSync;
    std::vector<std::unique_ptr<IMultiPagePart>> fParts;
};

} // namespace lamivex
