"""Turns SVG drawings into packed image sheets and loose pictures."""

from .model import Frame, Picture, Sheet

__all__ = ["Frame", "Picture", "Sheet"]
