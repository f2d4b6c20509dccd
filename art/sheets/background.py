"""The scenery that drifts behind every screen."""

from baker import Frame, Sheet
from figures import scenery

SHEETS = [Sheet("assets/ScreenGame/Background-sheet", [
    Frame.centred("coral1", 100, 139, scenery.branching_coral()),
    Frame.centred("coral2", 93, 139, scenery.tube_coral()),
    Frame.centred("part_caustics", 21, 9, scenery.caustic()),
    Frame.centred("particle", 16, 17, scenery.speck()),
    Frame.centred("seaweed", 49, 153, scenery.seaweed()),
], trimmed=False)]
