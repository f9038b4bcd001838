// CNummern: a numbering run. Members carry a running number and a name (the text lists, drawings,
// labels and machine files show), which nothing keeps current while the model changes: every
// consumer that shows or hands on names first runs the numbering of the kind it needs, which
// overwrites what the members of that kind held. Constructing the object runs the whole
// numbering; what a run does not reach keeps its old number and name.
//
// Names: a plane label (storey part of four characters, "/", plane part of two, "/"), the pass's
// prefix and its counter zero-padded to two or three digits (NummernSchema.h); rafters name the
// label number and the running number together ("ABCD/03/03012"), pieces of one position get "/"
// and their index. Each pass walks its members once, in the order of its keys with store order
// last (NummernFolge.h). Timber-frame projects with collected material lists number their walls
// and floors by identical parts instead (HRBNummerierung.h).
#pragma once

#include "platform/base/Types.h"

class CGeschoss;
class CTraegerFlaeche;

class CNummern
{
public:
    // The numbering kinds: 1 rafters, 2 purlins with their dormers' purlins and brackets, 3 cleats,
    // 4 the roof (kinds 2, 1, 3, bracing straps, lap-jointed purlins, ties, trimmers, fillings,
    // hip, verge and user timbers, strut trestles), 5 walls and storeys, 8 kinds 4 and 5; any
    // other kind numbers nothing.
    static constexpr int kSparren = 1;
    static constexpr int kPfetten = 2;
    static constexpr int kKnaggen = 3;
    static constexpr int kDach = 4;
    static constexpr int kWaendeUndDecken = 5;
    static constexpr int kAlle = 8;

    explicit CNummern(int nArt);
    // One wall plane: by identical parts while that numbering is active, else its passes and, in a
    // timber-frame project, the wall plates.
    explicit CNummern(CTraegerFlaeche* pWandFlaeche);
    // One storey's ceiling members.
    explicit CNummern(CGeschoss* pGeschoss);
    virtual ~CNummern() = default;
    CNummern(const CNummern&) = delete;
    CNummern& operator=(const CNummern&) = delete;

    // The roof, then the walls and storeys, as kind 8.
    void NummeriereAlle();

    // ---- the roof passes (NummernDach.cpp)
    // Rafters (1203) by plane number, roof level, division place and length place, named by the
    // active storey: label number h and running number f as h·1000 + f, "0" before when h < 10;
    // planes numbered above 10000 take the label numbers after the last one below.
    void NummeriereSparren();
    // Cleats (40015) by the same keys: "K" and the running number of the plane in three digits.
    void NummeriereKnaggen();
    // Lap-jointed purlins (2601) by plane number and place value, "P" with one counter for the
    // project. A failure ends the pass, keeps the names given and is told once after the run.
    void NummeriereKoppelpfetten();
    // Bracing straps by plane number, "RI" into the strap's sheet-metal body, which it must have.
    void NummeriereRispenbaender();
    void NummeriereDach();
    // ---- purlins and brackets (NummernPfetten.cpp)
    // Purlins (40006) by plane number and place value, then the purlins of the active storey's
    // dormers of kinds 0, 4 and 5 on the same counter, "P" in three digits; then each bracket
    // (2499) the name of its purlin and a letter, by purlin name, kind code and top height.
    void NummerierePfetten();
    // ---- walls and storeys (NummernWand.cpp)
    void NummeriereWaendeUndDecken();
    // The wall plane's studs "PF", bottom plates "SR", lintels and window trimmers "W", window
    // fillings "F", wall braces "KB", braces "ST", nogs "R", user timbers "FH" and logs "BB".
    void NummeriereWand(CTraegerFlaeche* pWandFlaeche);
    // The storey's joists "BA", edge joists "RB", user joists "STI", chimney trimmers "W" and
    // fillings "F", user timbers "FH" and bearers "UZ", labelled by the storey's name and "00";
    // nothing while the timber frame is numbered by identical parts.
    void NummeriereGeschoss(CGeschoss* pGeschoss);
    // The timber frame by identical parts when members changed since its last numbering, then the
    // wall plates when they must be renewed.
    void NummeriereHRB(CTraegerFlaeche* pWandFlaeche);

private:
    // The wall plane's own passes and, in a timber-frame project, its wall plates.
    void NummeriereWandMitPlatten(CTraegerFlaeche* pWandFlaeche);
    // A failure of the lap-jointed purlins' pass, told once when the run ends.
    void MeldeFehler();

    BOOL m_bKoppelpfettenFehler = FALSE;
};
