VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "归并"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.CommandButton Command1 
      Caption         =   "合并"
      Height          =   495
      Left            =   1680
      TabIndex        =   0
      Top             =   1320
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub sort20(a() As Integer)
    Dim i As Integer, j As Integer, t As Integer
    For i = 1 To 19
        For j = i + 1 To 20
            If a(i) > a(j) Then t = a(i): a(i) = a(j): a(j) = t
        Next j
    Next i
End Sub

Private Sub Command1_Click()
    Dim a(1 To 20) As Integer, b(1 To 20) As Integer, c(1 To 40) As Integer
    Dim i As Integer, j As Integer, k As Integer, m As Integer
    Open App.Path & "\in.txt" For Input As #1
    For i = 1 To 20
        Input #1, a(i)
    Next i
    For i = 1 To 20
        Input #1, b(i)
    Next i
    Close #1
    sort20 a
    sort20 b
    i = 1
    j = 1
    k = 0
    Do While i <= 20 And j <= 20
        k = k + 1
        If ? Then
            c(k) = a(i)
            i = ?
        Else
            c(k) = b(j)
            j = ?
        End If
    Loop
    For m = i To 20
        k = k + 1
        c(k) = a(m)
    Next m
    For m = j To 20
        k = k + 1
        c(k) = b(m)
    Next m
    Open App.Path & "\out4.txt" For Output As #2
    For k = 1 To 40
        Print #2, c(k)
    Next k
    Close #2
End Sub
