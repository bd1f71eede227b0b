#include "main/stackeddrawer/core/sdprintout.h"

namespace vlwin {

std::vector<PrintItem> StackedDrawerCutListPrintout(const StackedDrawerPrintInput& in)
{
    const StackedDrawerBoxTexts& b = in.boxes;
    PrintItems p;

    // Whatever printed before (an elevation turns the page), a cut list is
    // portrait; this screen prints it in "COURIER NEW" 10.
    p.portrait().font("COURIER NEW", 10);
    AddCutListPrintHeading(p, in.JobName, b.CABID, in.dateText, in.lines);
    p.endLine();

    p.tab(11).text("USER ENTERED CABINET DATA").endLine();
    p.endLine();
    p.labelled("Cabinet ID------------------:   ", b.CABID);
    p.tab(5).text("Cabinet Type----------------:   STACKED DRAWER").endLine();
    p.endLine();
    p.labelled("Cabinet Length--------------: ", b.CABLGTH);
    p.labelled("Cabinet Height--------------: ", b.CABHGT);
    p.labelled("Cabinet Depth---------------: ", b.CABDPTH);
    p.labelledNumber("Top Drawer Height-----------: ", in.DrawerOpeningHeight);
    p.labelled("Remaining Drawers-----------: ", b.NUMOPENS);
    p.labelled("Bottom Drawer Height--------: ", b.BDH);
    p.labelled("Stile Width-----------------: ", b.SWIDTH);
    p.labelledNumber("Apron Height----------------: ", in.ApronHeight);
    p.labelled("Rail Height-----------------: ", b.CSWIDTH);
    p.labelled("Bottom Rail Height----------: ", b.BRHGT);
    p.labelled("Toe Kick Height-------------: ", b.KICKHGT);
    p.labelledNumber("Box Material Thickness------: ", in.BoxMaterialThickness);
    p.labelled("Drawer Front Overlay--------: ", b.DOOROVLY);
    p.endLine();
    p.tab(17).text("Additional Information").endLine();
    p.endLine();
    p.labelled("Remaining Drawer Opening(s) Height---: ", in.RemainingDrawerOpeningText);

    p.endDoc();
    return p.take();
}

} // namespace vlwin
