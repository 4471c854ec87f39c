"""Shapes, materials and moves for the exhibits' scripts. See docs/content.md."""
