"""What a drawing module hands to the baker. Every size is in content units (1x pixels)."""

from dataclasses import dataclass

from svg import place

# File name suffix of each resolution.
SUFFIXES = {1: "", 2: "-ipad", 4: "-ipadhd"}


@dataclass(frozen=True)
class Frame:
    """One named picture of a sheet. `svg` is markup in a box from (0, 0) to (width, height)."""

    name: str
    width: int
    height: int
    svg: str

    @classmethod
    def centred(cls, name, width, height, svg):
        """A frame of a drawing that is made about the origin."""
        return cls(name, width, height, place(svg, x=width / 2, y=height / 2))


@dataclass(frozen=True)
class Sheet:
    path: str  # below resources/, without an extension
    frames: list[Frame]
    trimmed: bool  # transparent borders are cut off and recorded in the description
    quantized: bool = False  # 256 colours: about a quarter of the bytes, but long gradients band


@dataclass(frozen=True)
class Picture:
    """A picture in a file of its own."""

    path: str  # below resources/, without an extension
    width: int
    height: int
    svg: str
    scales: tuple[int, ...] = (1,)  # keys of SUFFIXES
    quantized: bool = False
