"""Turns scores into samples and samples into MP3."""
