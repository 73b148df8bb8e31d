#pragma once
// The program-wide list of indenters that load the surface at once, each
// with its loads, position, pressure distribution, shapes, elastic
// constants and roughness, and the calculated copy: the indenters of the
// last calculated or loaded result. Read from the project's section
// "IndenterParams".

#include "core/params/ShapeParam.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lamivex {

class IOrvikIniFile;

enum class TRoughnessType : int { tr_tiptotip = 0, tr_conforming = 1, tr_inclined = 2 };

// amplitude * cos(2 pi x / wavelength)
double cosineWave(double x, double wavelength, double amplitude);

// Roughness heights and wavelengths of the sample surface (s) and the
// indenter (i).
struct TIndenterRoughness {
    double hs = 0, hi = 0, ls = 0, li = 0;
    TRoughnessType roughType = TRoughnessType::tr_tiptotip;
    bool modelExceeded = false;

    void clear() { *this = TIndenterRoughness{}; }
    double getSurfaceProfile(double x) const;
    double getIndenterProfile(double x) const;
};

struct TIndenterListItem {
    TIndenterListItem() = default;
    TIndenterListItem(const TIndenterListItem&) = delete;
    TIndenterListItem& operator=(const TIndenterListItem&) = delete;

    double f = 0;
    double tx = 0, ty = 0;
    double fr = 0;
    double mt = 0;
    double beta = 0;
    double a = 0;
    double c0 = 0, c2 = 0, c4 = 0, c6 = 0;
    double x = 0, y = 0;
    double my_indent = 0;
    TIndenterListItem* prev = nullptr;
    TIndenterListItem* next = nullptr;
    double inde = 0;
    double indny = 0;
    bool isRoughness = false;
    TIndenterRoughness roughnessValues;
    bool isEdgedIndenter = false;
    std::int32_t edgeCount = 0;
    double edgeAngle = 0;
    std::unique_ptr<TShapeParam> realShape;
    std::unique_ptr<TShapeParam> shapeClass;
    double energy = 0, speed = 0, time = 0, activeTime = 0, mass = 0, density = 0;
    std::int32_t color = 0;
};
using PIndenterListItem = TIndenterListItem*;

// "Error occured while loading indenter parameters."
inline constexpr int kMsgLoadIndenterParams = 367;
// An "IndenterCount" above this is refused.
inline constexpr int kMaxStoredIndenters = 1000;

PIndenterListItem getIndenterList();
PIndenterListItem getCalculatedIndenterList();
int getIndenterListCount();

// Every number 0, every flag false, no links, roughness cleared, and two
// new shapes for aLayerCount layers.
void initIndenterListItem(TIndenterListItem& aItem, int aLayerCount);
// Every value of the source with new copies of both shapes; the target's
// links stay.
void assignIndenterListItem(TIndenterListItem& aTarget, const TIndenterListItem& aSource);
// A new unlinked item; null for null.
std::unique_ptr<TIndenterListItem> copyIndenterListItem(const TIndenterListItem* aItem);
void appendIndenterListItem(const TIndenterListItem& aItem);
// Changes item n (from 0) in place. For n at or beyond the count the values
// go into a new item at the end; an empty list first gets n fresh items.
void setIndenterListItem(int n, double f, double a, double c0, double c2, double c4, double c6, double inde,
                         double indny, const TShapeParam& aShape, const TShapeParam& aRealShape,
                         bool aRoughness, const TIndenterRoughness& aRoughnessValues, double aOwnIndentation);
void clearIndenterList();
// Replaces the calculated copy by a copy of the list; nothing when the list
// is empty.
void storeCalculatedIndenterList();

void loadIndenterListItemFromIni(int i, IOrvikIniFile& aIni, TIndenterListItem& aItem,
                                 const std::string& aSection);
// Reads section "IndenterParams" (items C down to 1, so the list starts with
// the last stored item). Failures, a count outside 0 ... kMaxStoredIndenters
// among them, are reported as message 367 and answer false; the list keeps
// the items read so far.
bool loadIndenterListFromIni(IOrvikIniFile& aIni, bool aSetPublicValues, int aMaxLayerCount);

} // namespace lamivex
