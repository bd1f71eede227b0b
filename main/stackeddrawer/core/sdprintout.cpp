/*
 * Lays out the printed cut list by appending print items to one PrintItems object and returning
 * what it collected. The order of the calls is the order on paper: page set-up, heading and list,
 * entered data, remaining opening, end of document. Nothing is checked or calculated on the way.
 */
#include "main/stackeddrawer/core/sdprintout.h"

namespace vlwin {

std::vector<orbeny::PrintItem> StackedDrawerCutListPrintout(const StackedDrawerPrintInput& in)
{
    const StackedDrawerBoxTexts& b = in.boxes;
    orbeny::PrintItems p;

    // Whatever printed before (an elevation turns the page), a cut list is
    // portrait; this screen prints it in "COURIER NEW" 10.
    p.Portrait().Font("COURIER NEW", 10);
    AddCutListPrintHeading(p, in.JobName, b.CABID, in.dateText, in.lines);
    p.EndLine();

    p.Tab(11).Text("USER ENTERED CABINET DATA").EndLine();
    p.EndLine();
    AddIdLine(p, "Cabinet ID------------------:   ", b.CABID);
    p.Tab(5).Text("Cabinet Type----------------:   STACKED DRAWER").EndLine();
    p.EndLine();
    AddDataLine(p, "Cabinet Length--------------: ", b.CABLGTH);
    AddDataLine(p, "Cabinet Height--------------: ", b.CABHGT);
    AddDataLine(p, "Cabinet Depth---------------: ", b.CABDPTH);
    // This height, the apron height and the box thickness come from the standards in the input,
    // not from the texts of DOHGT, APRONHGT and BMATTHCK.
    AddDataNumber(p, "Top Drawer Height-----------: ", in.DrawerOpeningHeight);
    AddDataLine(p, "Remaining Drawers-----------: ", b.NUMOPENS);
    AddDataLine(p, "Bottom Drawer Height--------: ", b.BDH);
    AddDataLine(p, "Stile Width-----------------: ", b.SWIDTH);
    AddDataNumber(p, "Apron Height----------------: ", in.ApronHeight);
    AddDataLine(p, "Rail Height-----------------: ", b.CSWIDTH);
    AddDataLine(p, "Bottom Rail Height----------: ", b.BRHGT);
    AddDataLine(p, "Toe Kick Height-------------: ", b.KICKHGT);
    AddDataNumber(p, "Box Material Thickness------: ", in.BoxMaterialThickness);
    AddDataLine(p, "Drawer Front Overlay--------: ", b.DOOROVLY);
    p.EndLine();
    p.Tab(17).Text("Additional Information").EndLine();
    p.EndLine();
    // Passed in as text, so the caller must supply the one that belongs to in.lines.
    AddDataLine(p, "Remaining Drawer Opening(s) Height---: ", in.RemainingDrawerOpeningText);

    p.EndDoc();
    return p.Take();
}

} // namespace vlwin
