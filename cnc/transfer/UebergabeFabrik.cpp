/*
 * Turns a machine code into a newly allocated writer, held by the returned reference pointer. The
 * family codes 0, 1 and 2 consult their settings at each call and may call the function again with
 * a direct code from 7 to 10; those read no settings, so the recursion ends after one step. A K1
 * machine type without a case of its own, such as 4, gives the K1 writer.
 */
#include "cnc/transfer/UebergabeFabrik.h"

#include "cnc/writers/BurmekSPL.h"
#include "cnc/writers/MafellUebergabe.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "cnc/writers/SchmidlerUebergabe.h"

CRefPointer<CMaschinenUebergabe> CreateMaschinenUebergabe(int nTyp)
{
    switch (nTyp)
    {
    case 0:
    case 1:
        switch (K1Einstellung().m_nMaschinentyp)
        {
        case 1:
            return CreateMaschinenUebergabe(7);
        case 2:
            return CreateMaschinenUebergabe(8);
        case 3:
            return CreateMaschinenUebergabe(10);
        default:
            return new CHundegger_K1_Uebergabe;
        }
    case 2:
        if (P10Einstellung().m_Flags.Ist(kP8Maschine))
            return CreateMaschinenUebergabe(9);
        return new CHundegger_P10_Uebergabe;
    case 3:
        return new CMafellUebergabe;
    case 4:
        return new CBurmekSPL160Uebergabe;
    case 5:
        return new CBurmekSPL270Uebergabe;
    case 6:
        return new CSchmidlerUebergabe;
    case 7:
        return new CHundegger_K2_Uebergabe;
    case 8:
        return new CHundegger_K2_5Achser_Uebergabe;
    case 9:
        return new CHundegger_P8_Uebergabe;
    case 10:
        return new CSpeedcut_Uebergabe;
    default:
        return new CHundegger_K1_Uebergabe;
    }
}
