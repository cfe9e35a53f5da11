VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "三个因子"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   480
      TabIndex        =   0
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "查找"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1200
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim n As Integer, i As Integer, k As Integer, m As Integer
    m = 0
    For n = 1 To 1000
        k = 0
        For i = 1 To n
            If n Mod i = 0 Then k = k + 1
        Next i
        If k = 3 Then
            m = m + 1
            List1.AddItem n
        End If
    Next n
    putdata "out3.txt", m
End Sub
