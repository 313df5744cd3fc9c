"""Colours, pictures, lettering and atlases."""
